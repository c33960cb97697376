#pragma once

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "domain/cards/card_attributes.h"
#include "platform/runtime/clock.h"

namespace qd {

/// The fields of a state record for its equality and hash: values compare by value and nested records by their own
/// equality, while collections and card attributes compare by identity (the same instance), so that two records
/// built from two database values are never equal.
class RecordValue {
    template <class T>
    struct Same {
        const T* Instance;
        bool operator==(const Same&) const = default;
    };
    template <class T>
    static constexpr bool ByIdentity = std::derived_from<T, CardAttributes>;
    template <class T>
    static constexpr bool ByIdentity<std::vector<T>> = true;
    template <class K, class V>
    static constexpr bool ByIdentity<std::map<K, V>> = true;

    template <class T>
    static decltype(auto) Field(const T& value) {
        if constexpr (ByIdentity<T>) return Same<T>{&value};
        else return (value);
    }

    template <class T>
    static std::size_t HashOf(const T& value) {
        if constexpr (requires { value.Instance; }) return std::hash<const void*>()(value.Instance);
        else if constexpr (requires { value.Hash(); }) return value.Hash();
        else if constexpr (requires { value.time_since_epoch(); }) return HashOf(value.time_since_epoch().count());
        else if constexpr (requires { value.has_value(); }) return value ? HashOf(*value) : 0;
        else return std::hash<T>()(value);
    }

public:
    template <class... T>
    static auto Fields(const T&... values) {
        return std::tuple<decltype(Field(values))...>(Field(values)...);
    }

    /// Consistent with the equality of the same fields.
    template <class... T>
    static std::size_t Hash(const std::tuple<T...>& fields) {
        return std::apply(
            [](const auto&... field) {
                std::size_t hash = 17;
                ((hash = hash * 31 + HashOf(field)), ...);
                return hash;
            },
            fields);
    }
};

} // namespace qd
