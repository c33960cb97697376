/*
 * Compares two strings byte by byte; taking each as unsigned char keeps `std::tolower` defined
 * above 127.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <cctype>

namespace qd {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace qd
