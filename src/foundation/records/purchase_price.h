/*
 * Joins three kinds of price in one variant. Two variants are equal only if they hold the same
 * kind and that kind's own `==` agrees, so a variant that holds an ad differs even from its copy.
 */
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "foundation/records/enums.h"

namespace qd {

struct RealMoneyPrice {
    /// As the platform's store formats it.
    std::string LocalizedPriceString;
    double LocalizedPriceValue = 0;
    std::string CurrencySymbol;

    // `CurrencySymbol` takes no part, so prices that differ only in it are equal.
    bool operator==(const RealMoneyPrice& other) const {
        return LocalizedPriceString == other.LocalizedPriceString && LocalizedPriceValue == other.LocalizedPriceValue;
    }
};

struct VirtualCurrencyPrice {
    int Price = 0;
    qd::Currency Currency = Currency::GlintCoins;
    std::optional<std::string> Discount;

    std::string FormattedPrice() const;
    bool operator==(const VirtualCurrencyPrice&) const = default;
};

struct WatchAdPrice {
    static constexpr int VirtualCurrencyPrice = 0;

    /// Every ad is a price of its own.
    bool operator==(const WatchAdPrice&) const { return false; }
};

using PurchasePrice = std::variant<RealMoneyPrice, VirtualCurrencyPrice, WatchAdPrice>;

} // namespace qd
