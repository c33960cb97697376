#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/enums.h"
#include "services/store/store_item_data.h"

namespace qd {

namespace CurrencyExtensions {

/// Throws `std::out_of_range` for a value outside `Currency`.
std::string ToPlayFabCurrencyCode(Currency currency);
/// Exact and case-sensitive; throws `StoreException::InvalidCurrencyCode` for any other text.
Currency CreateCurrencyFromPlayFabCode(const std::string& code);
/// In declaration order, which the product prices rely on.
std::vector<Currency> AllCurrencies();

} // namespace CurrencyExtensions

// The names of the backend's store items, matched exactly; any other text gives none.
namespace StoreCategoryExtensions {
std::optional<StoreCategory> FromString(const std::string& name);
}
namespace StoreProductWidthExtensions {
std::optional<StoreProductWidth> FromString(const std::string& name);
}

} // namespace qd
