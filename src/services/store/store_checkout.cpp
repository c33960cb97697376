#include "services/store/store_checkout.h"

#include "domain/player/currency_codes.h"
#include "foundation/text/localization.h"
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

int PriceInGems(const PurchasePrice& price) {
    return std::holds_alternative<WatchAdPrice>(price) ? 0 : std::get<VirtualCurrencyPrice>(price).Price;
}

} // namespace

Task<PurchaseResult> StoreCheckout::Buy(GenericProductRequest request) {
    const GenericStoreProductPtr product = request.Product;
    Log.Info("Purchasing {} ...", product->PlayFabId);
    const auto items =
        co_await _backend.PurchaseItem({product->StoreUnitPlayFabId, product->PlayFabId, CodeOf(Currency::GlintGems),
                                        PriceInGems(product->PurchasePrice)});
    if (!items) {
        Log.Error("Failed to purchase product: {}. Reason: {}", product->PlayFabId, items.error().Report());
        co_return PurchaseError{QDError(items.error())};
    }
    Log.Info("Product {} successfully purchased.", product->PlayFabId);
    if (product->RequiresPurchaseHistoryUpdateAfterPurchase()) co_await _players.RecordPlayerPurchase(product, 1);
    _tracker.TrackGenericStoreProductVirtualPurchase(*product);
    co_return SuccessfulGenericStoreProductPurchase{product, *items};
}

Task<PurchaseResult> StoreCheckout::Buy(StoreCardProductRequest request) {
    const auto [card, quantity] = request;
    Log.Info("Purchasing card with PlayFabId {} in quantity: {} ...", card->PlayFabId, quantity);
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
    Log.Info("Purchasing {} from {} ...", request.Product->PlayFabId, request.PurchaseOrigin);
    // Like every other purchase, it does not answer inside the call.
    co_await NextFrame();
    co_return PurchaseError{QDError(Localization::GetTranslation("store/no_billing"))};
}

} // namespace qd
