#pragma once

#include <array>
#include <fmt/format.h>
#include <optional>
#include <utility>

#include "platform/runtime/text.h"

/// The names of any `enum class` whose values lie in -1 to 62, without a table to keep in step.
namespace qd {

template <class E>
concept ScopedEnum = std::is_scoped_enum_v<E>;

namespace detail {

constexpr int FirstEnumValue = -1;
/// An enumeration with more values specialises this.
template <class E>
inline constexpr int EnumValueCount = 64;

template <auto Value>
consteval std::string_view EnumeratorName() {
    // "... [Value = qd::Currency::Fans]", or "... [Value = (qd::Currency)9]" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E>
constexpr auto EnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<E>(FirstEnumValue + Index)>()...};
}(std::make_integer_sequence<int, EnumValueCount<E>>());

} // namespace detail

/// The enumerator's name, or its number when it has none.
template <ScopedEnum E>
std::string ToString(E value) {
    const auto index = static_cast<std::size_t>(static_cast<long long>(value) - detail::FirstEnumValue);
    if (index < detail::EnumValueCount<E> && !detail::EnumNames<E>[index].empty())
        return std::string(detail::EnumNames<E>[index]);
    return std::to_string(std::to_underlying(value));
}

/// Without regard to case.
template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int index = 0; !name.empty() && index < detail::EnumValueCount<E>; ++index)
        if (EqualsIgnoreCase(detail::EnumNames<E>[index], name)) return static_cast<E>(detail::FirstEnumValue + index);
    return std::nullopt;
}

} // namespace qd

template <qd::ScopedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
    auto format(E value, format_context& context) const {
        return formatter<std::string>::format(qd::ToString(value), context);
    }
};
