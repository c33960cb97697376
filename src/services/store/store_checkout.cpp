#include "services/store/store_checkout.h"

#include "domain/player/currency_codes.h"
#include "domain/player/player_model.h"
#include "foundation/text/localization.h"
#include "platform/services/billing/platform_store.h"
#include "services/player/player_service.h"
#include "services/store/store_card_price_computer.h"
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

int PriceInGems(const PurchasePrice& price) {
    return std::holds_alternative<WatchAdPrice>(price) ? 0 : std::get<VirtualCurrencyPrice>(price).Price;
}

} // namespace

Task<PurchaseResult> StoreCheckout::Buy(GenericProductRequest request) {
    const GenericStoreProductPtr product = request.Product;
    const auto items =
        co_await _backend.PurchaseItem({product->StoreUnitPlayFabId, product->PlayFabId, CodeOf(Currency::GlintGems),
                                        PriceInGems(product->PurchasePrice)});
    if (!items) co_return Failed(*product, QDError(items.error()));
    Log.Info("Product {} successfully purchased.", product->PlayFabId);
    if (product->RequiresPurchaseHistoryUpdateAfterPurchase()) co_await _players.RecordPlayerPurchase(product, 1);
    _tracker.TrackGenericStoreProductVirtualPurchase(*product);
    co_return SuccessfulGenericStoreProductPurchase{product, *items};
}

Task<PurchaseResult> StoreCheckout::Buy(StoreCardProductRequest request) {
    const auto [card, quantity] = request;
    const int cardId = card->GameCard->CardId();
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
    const auto receipt = co_await _platform.Purchase(
        {product->PlayFabId, Localization::GetTranslation(product->Title), _player.PlayerId.Value()});
    if (!receipt && receipt.error().Cancelled) {
        Log.Info("Purchase of {} cancelled.", product->PlayFabId);
        co_return UserCancelled{};
    }
    if (!receipt) co_return Failed(*product, QDError(receipt.error().Reason));
    const auto items = co_await _backend.RedeemReceipt(product->PlayFabId, *receipt);
    if (!items) co_return Failed(*product, QDError(items.error()));
    Log.Info("Product {} successfully purchased.", product->PlayFabId);
    // The device's store keeps the account of it: it goes neither into the purchase history nor to analytics.
    co_return SuccessfulGenericStoreProductPurchase{product, *items};
}

} // namespace qd
