/*
 * Converts currencies to backend codes and back through one table, so a code's index must equal
 * its enumerator's value.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "foundation/records/enums.h"

namespace qd {

/// The hosted backend's codes, in the order of `Currency`.
inline constexpr std::array<std::string_view, 5> CurrencyCodes{"RM", "GC", "GG", "EG", "FA"};

inline std::string CodeOf(Currency currency) {
    // Throws for a value past the table's end.
    return std::string(CurrencyCodes.at(std::to_underlying(currency)));
}

inline std::optional<Currency> ParseCurrencyCode(std::string_view code) {
    // Case matters: "GC" at index 1 gives the currency of value 1, "gc" gives nothing.
    const auto found = std::ranges::find(CurrencyCodes, code);
    if (found == CurrencyCodes.end()) return std::nullopt;
    return static_cast<Currency>(found - CurrencyCodes.begin());
}

} // namespace qd
