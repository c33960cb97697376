#pragma once

#include <string>
#include <vector>

#include "platform/runtime/task.h"

namespace qd {

struct LocalizedPrice {
    std::string ProductId;
    /// As the player's store writes it, such as "$4.99".
    std::string Text;
    double Value = 0;
    std::string IsoCurrencyCode;
};

/// The device's own store, which knows what the real-money products cost.
class IPlatformStore {
public:
    virtual ~IPlatformStore() = default;
    /// A product that the store does not sell is left out.
    virtual Task<std::vector<LocalizedPrice>> FetchPrices(std::vector<std::string> productIds) = 0;
};

} // namespace qd
