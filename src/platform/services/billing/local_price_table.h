#pragma once

#include "platform/services/billing/platform_store.h"

namespace qd {

/// Stands in for the device's store with the prices of data/real_money_prices.json. It cannot bill anybody.
class LocalPriceTable final : public IPlatformStore, public Owner {
public:
    Task<std::vector<LocalizedPrice>> FetchPrices(std::vector<std::string> productIds) override;
};

} // namespace qd
