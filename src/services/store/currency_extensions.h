#pragma once

#include <string>
#include <vector>

#include "foundation/records/enums.h"

namespace qd::CurrencyExtensions {

/// Throws `std::out_of_range` for a value outside `Currency`.
std::string ToPlayFabCurrencyCode(Currency currency);
/// Exact and case-sensitive; throws `StoreException::InvalidCurrencyCode` for any other text.
Currency CreateCurrencyFromPlayFabCode(const std::string& code);
/// In declaration order, which the product prices rely on.
std::vector<Currency> AllCurrencies();

} // namespace qd::CurrencyExtensions
