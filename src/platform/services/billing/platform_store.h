#pragma once

#include <expected>
#include <string>
#include <vector>

#include "platform/runtime/task.h"

namespace qd {

class JsonMap;

struct LocalizedPrice {
    std::string ProductId;
    /// As the player's store writes it, such as "$4.99".
    std::string Text;
    double Value = 0;
    std::string IsoCurrencyCode;
};

struct PlatformPurchaseRequest {
    std::string ProductId;
    /// The product's name in the game, which the store shows beside its price.
    std::string Title;
    /// The player that the receipt is for, so that nobody else can redeem it.
    std::string AccountId;
};

struct PlatformPurchaseFailure {
    /// The player turned the purchase down; nothing went wrong.
    bool Cancelled = false;
    std::string Reason;
};

/// What the game's backend checks before it grants the product. Never logged.
using PlatformReceipt = std::string;

/// A purchase that the store has charged for, kept until the game has finished it.
struct PlatformPurchase {
    std::string ProductId;
    std::string AccountId;
    PlatformReceipt Receipt;

    void MapJson(JsonMap& map);
};

/// The device's own store, which knows what the real-money products cost and sells them.
class IPlatformStore {
public:
    virtual ~IPlatformStore() = default;
    /// A product that the store does not sell is left out.
    virtual Task<std::vector<LocalizedPrice>> FetchPrices(std::vector<std::string> productIds) = 0;
    /// Shows the store's own checkout. A purchase that it charges for stays unfinished until `FinishPurchase`.
    virtual Task<std::expected<PlatformReceipt, PlatformPurchaseFailure>> Purchase(PlatformPurchaseRequest request) = 0;
    /// Those charged for and not finished, oldest first, of earlier runs too.
    virtual std::vector<PlatformPurchase> UnfinishedPurchases() const = 0;
    /// The game has granted the purchase, or learnt that it never will.
    virtual void FinishPurchase(const PlatformReceipt& receipt) = 0;
};

} // namespace qd
