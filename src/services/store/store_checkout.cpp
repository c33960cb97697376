/*
 * Carries out a purchase by one of three routes: PurchaseItem for gems or a video, a cloud
 * function for a card, and the device's store followed by Redeem for real money. A refusal by the
 * backend comes back as a PurchaseError value, not as an exception. Redeem serves both the
 * real-money Buy and FinishUnfinishedPurchases, which share _redeeming so that a receipt still
 * waiting for its answer is not redeemed twice. A receipt is finished with the device's store only
 * after the backend has settled it.
 */
#include "services/store/store_checkout.h"

#include "domain/player/player_model.h"
#include "foundation/text/localization.h"
#include "platform/services/hosted/hosted_error.h"
#include "services/player/player_service.h"
#include "services/store/store_card_price_computer.h"
#include "services/store/store_extensions.h"
#include "services/store/store_purchase_tracker.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Store");

struct PurchaseStoreCardParameters {
    int Quantity = 0;
    std::string CatalogItemPlayFabId;
    int TotalPriceInGems = 0;

    void MapJson(JsonMap& map) {
        map("Quantity", Quantity);
        map("CatalogItemPlayFabId", CatalogItemPlayFabId);
        map("TotalPriceInGems", TotalPriceInGems);
    }
};

PurchaseError Failed(const GenericStoreProduct& product, QDError error) {
    Log.Error("Failed to purchase product: {}. Reason: {}", product.PlayFabId, error.Description);
    return {std::move(error)};
}

/// The backend's answers that settle a receipt for good: granted before, or never to be.
bool Settles(const HostedError& error) {
    // InvalidRequest, Forbidden and NotFound are refusals, and Conflict means granted before. With
    // other codes the grant stays open, so Redeem must not finish the receipt.
    constexpr std::array settling{HostedError::InvalidRequest, HostedError::Forbidden, HostedError::NotFound,
                                  HostedError::Conflict};
    return std::ranges::find(settling, error.ErrorCode) != settling.end();
}

// A video costs 0 gems. A real-money price fits neither branch, and std::get would throw
// std::bad_variant_access for it.
int PriceInGems(const PurchasePrice& price) {
    return std::holds_alternative<WatchAdPrice>(price) ? 0 : std::get<VirtualCurrencyPrice>(price).Price;
}

} // namespace

Task<PurchaseResult> StoreCheckout::Buy(GenericProductRequest request) {
    const GenericStoreProductPtr product = request.Product;
    const auto items = co_await _backend.PurchaseItem({product->StoreUnitPlayFabId, product->PlayFabId,
                                                       CurrencyExtensions::ToPlayFabCurrencyCode(Currency::GlintGems),
                                                       PriceInGems(product->PurchasePrice)});
    if (!items) co_return Failed(*product, QDError(items.error()));
    Log.Info("Product {} successfully purchased.", product->PlayFabId);
    // True for a product with a purchase group or a recharge period; other products are not
    // recorded in the history.
    if (product->RequiresPurchaseHistoryUpdateAfterPurchase()) co_await _players.RecordPlayerPurchase(product, 1);
    _tracker.TrackGenericStoreProductVirtualPurchase(*product);
    co_return SuccessfulGenericStoreProductPurchase{product, *items};
}

Task<PurchaseResult> StoreCheckout::Buy(StoreCardProductRequest request) {
    const auto [card, quantity] = request;
    const int cardId = card->GameCard->CardId();
    // The price is the total for the quantity, not that of one copy. A card without configuration
    // throws here, before the backend is called.
    const PurchaseStoreCardParameters parameters{quantity, card->PlayFabId, _prices.CalculatePrice(cardId, quantity)};
    const auto result =
        LogOutcome(Log, co_await _backend.ExecuteCloudFunction("PurchaseStoreCard", ToJsonText(parameters)),
                   "Purchase StoreCard success", "Purchase StoreCard failed. Reason ");
    if (!result) co_return PurchaseError{result.error()};
    co_await _players.RecordPlayerPurchase(card, quantity);
    _tracker.TrackStoreCardVirtualPurchase(*card, quantity);
    co_return SuccessfulStoreCardPurchase{cardId, quantity};
}

Task<PurchaseResult> StoreCheckout::Buy(RealMoneyProductRequest request) {
    const auto product = std::dynamic_pointer_cast<GenericStoreProduct>(request.Product);
    if (!product) throw std::invalid_argument("Only the products of a backend store are sold for real money");
    // The player's id goes along so that a purchase left unfinished can later be matched to its
    // account.
    const auto receipt = co_await _platform.Purchase(
        {product->PlayFabId, Localization::GetTranslation(product->Title), _player.PlayerId.Value()});
    if (!receipt && receipt.error().Cancelled) {
        Log.Info("Purchase of {} cancelled.", product->PlayFabId);
        co_return UserCancelled{};
    }
    if (!receipt) co_return Failed(*product, QDError(receipt.error().Reason));
    const PlatformReceipt redeemed = *receipt;
    auto result = co_await Redeem(product, redeemed);
    // No value means a lost answer. A refusal by the backend arrives as a value holding a
    // PurchaseError, which Redeem has logged already.
    if (!result) co_return Failed(*product, std::move(result.error()));
    co_return std::move(*result);
}

Task<std::vector<PurchaseResult>> StoreCheckout::FinishUnfinishedPurchases(StoreProducts realMoneyProducts) {
    std::vector<PurchaseResult> results;
    for (const PlatformPurchase& purchase : _platform.UnfinishedPurchases()) {
        // Another account's purchase must not be granted to this player, and a receipt in
        // _redeeming still has a redemption under way.
        if (purchase.AccountId != _player.PlayerId.Value() || _redeeming.contains(purchase.Receipt)) continue;
        const auto product = std::ranges::find_if(
            realMoneyProducts, [&](const StoreProductPtr& each) { return each->PlayFabId == purchase.ProductId; });
        const auto generic =
            product == realMoneyProducts.end() ? nullptr : std::dynamic_pointer_cast<GenericStoreProduct>(*product);
        // A purchase whose product is not on the list stays unfinished, so a later call can still
        // complete it.
        if (!generic) continue;
        Log.Info("Completing the purchase of {} from an earlier run ...", purchase.ProductId);
        if (auto result = co_await Redeem(generic, purchase.Receipt)) results.push_back(std::move(*result));
    }
    co_return results;
}

Task<std::expected<PurchaseResult, QDError>> StoreCheckout::Redeem(GenericStoreProductPtr product,
                                                                   PlatformReceipt receipt) {
    // Inserted before the suspension: FinishUnfinishedPurchases may run while the answer is
    // awaited and would otherwise redeem the same receipt again.
    _redeeming.insert(receipt);
    const auto items = co_await _backend.RedeemReceipt(product->PlayFabId, receipt);
    _redeeming.erase(receipt);
    if (!items && !Settles(items.error())) {
        Log.Warn("The answer to the purchase of {} is lost; it is redeemed again at the next start. Reason: {}",
                 product->PlayFabId, items.error().Report());
        co_return std::unexpected(QDError(items.error()));
    }
    // Must come after the check above, since a receipt whose answer is lost has to stay unfinished
    // to be redeemed again.
    _platform.FinishPurchase(receipt);
    // The device's store keeps the account of it: it goes neither into the purchase history nor to analytics.
    if (items) {
        Log.Info("Product {} successfully purchased.", product->PlayFabId);
        co_return SuccessfulGenericStoreProductPurchase{product, *items};
    }
    // A redemption whose answer was lost had been granted; the product's content tells what.
    if (items.error().ErrorCode == HostedError::Conflict) {
        Log.Info("Product {} was granted before.", product->PlayFabId);
        co_return SuccessfulGenericStoreProductPurchase{product, std::nullopt};
    }
    // A settled refusal is a result and not an unexpected, so FinishUnfinishedPurchases reports it
    // too.
    co_return Failed(*product, QDError(items.error()));
}

} // namespace qd
