#include "dashboard_pages/purchase_complete/purchase_complete_trigger_service.h"

#include "dashboard/purchases/purchase_models.h"
#include "domain/containers/catalog_model.h"
#include "domain/player/currency_codes.h"
#include "foundation/logging/logger.h"
#include "services/packs/drop_container_creator_service.h"
#include "services/store/store_exception.h"
#include "services/store/store_model.h"

namespace qd {
namespace {

using ItemType = PurchasedItem::Type;

const Logger Log = Logging::GetLog("Store");

/// Nothing for a currency that the scene does not show.
std::optional<PurchasedItem> CurrencyItemOf(const std::string& currencyCode, int amount) {
    const auto currency = ParseCurrencyCode(currencyCode);
    if (!currency) Log.Error(StoreException::InvalidCurrencyCode(currencyCode).what());
    return PurchasedItem::OfCurrency(currency, amount);
}

} // namespace

void PurchaseCompleteTriggerService::Initialize() {
    _store.PurchaseCompleted.Subscribe(*this, &PurchaseCompleteTriggerService::ProcessPurchaseResult);
}

void PurchaseCompleteTriggerService::ProcessPurchaseResult(const PurchaseResult& result) {
    _trigger.NotifyPrePurchase.Execute();
    if (const auto* const product = std::get_if<SuccessfulGenericStoreProductPurchase>(&result))
        TriggerPurchaseComplete(ItemsOf(product->PurchasedItems));
    else if (const auto* const reward = std::get_if<SuccessfulFacebookLoginRewardPurchase>(&result))
        TriggerPurchaseComplete(ItemsOf(reward->RewardItems));
    else if (const auto* const cards = std::get_if<SuccessfulStoreCardPurchase>(&result))
        TriggerPurchaseComplete({{ItemType::GameCard, cards->Quantity, cards->GameCardId}});
}

void PurchaseCompleteTriggerService::TriggerPurchaseComplete(const Items& items) {
    _trigger.PurchaseCompleted.Set(std::make_shared<PurchaseContent>(items));
}

PurchaseCompleteTriggerService::Items
PurchaseCompleteTriggerService::ItemsOf(const std::vector<ItemInstance>& granted) const {
    Items items;
    for (const ItemInstance& instance : granted) {
        const CatalogItem* const entry = _catalog.FindByPlayFabId(instance.ItemId);
        if (!entry) continue;
        if (entry->ItemClass == DropContainer::ItemClass)
            if (const auto packs = PacksOf(instance)) items.push_back(*packs);
        if (!entry->Bundle) continue;
        for (const auto& [code, amount] : entry->Bundle->BundledVirtualCurrencies)
            if (const auto item = CurrencyItemOf(code, amount)) items.push_back(*item);
    }
    return items;
}

std::optional<PurchasedItem> PurchaseCompleteTriggerService::PacksOf(const ItemInstance& container) const {
    const auto revealType = _containers.GetDropRevealTypeIfAny(container.ItemId);
    return PurchasedItem::OfPacks(revealType, container.UsesIncrementedBy.value_or(1));
}

} // namespace qd
