#pragma once

#include "platform/runtime/private_file.h"
#include "platform/runtime/property.h"
#include "platform/services/backend_address.h"
#include "platform/services/billing/platform_store.h"
#include "platform/services/web/web_client.h"

namespace qd {

class Application;

/// What the checkout shows while it waits for the player.
struct CheckoutOffer {
    std::string Title;
    std::string PriceText;

    bool operator==(const CheckoutOffer&) const = default;
};

/// Stands in for the device's store with the prices of data/real_money_prices.json. Its checkout is
/// `CheckoutSheet`, which charges nothing; a purchase that the player confirms gets a receipt from the
/// backend, which the backend later redeems once. Purchases that the game has not finished are kept in the profile.
class LocalCheckout final : public IPlatformStore, public Owner {
public:
    LocalCheckout(const BackendAddress& address, IWebClient& web, const Application& application);

    Task<std::vector<LocalizedPrice>> FetchPrices(std::vector<std::string> productIds) override;
    Task<std::expected<PlatformReceipt, PlatformPurchaseFailure>> Purchase(PlatformPurchaseRequest request) override;
    std::vector<PlatformPurchase> UnfinishedPurchases() const override;
    void FinishPurchase(const PlatformReceipt& receipt) override;

    /// The purchase that waits for the player's answer.
    const Property<std::optional<CheckoutOffer>>& Asking() const { return _asking; }
    void Answer(bool buy);

private:
    const BackendAddress& _address;
    IWebClient& _web;
    const PrivateFile _unfinished;
    Property<std::optional<CheckoutOffer>> _asking;
    Completion<bool> _answer;
};

} // namespace qd
