#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>

namespace qd {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Fills "{0}", "{1}" of a pattern that is only known at run time, such as a translation.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return fmt::vformat(pattern, fmt::make_format_args(arguments...));
}

} // namespace qd
