/*
 * Translates the outcome of a store purchase into a list of displayable items and publishes it
 * through `PurchaseCompleted`. Three kinds of success are handled: a generic product, a login
 * reward and a store card; any other result publishes nothing. Items come either from the granted
 * instances, which have to be looked up in the catalog, or from the content that a product or
 * reward declares. An entry that cannot be translated is left out without stopping the rest.
 */
#include "dashboard_pages/purchase_complete/purchase_complete_trigger_service.h"

#include "dashboard/purchases/purchase_models.h"
#include "domain/containers/catalog_model.h"
#include "domain/player/currency_codes.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/enum_names.h"
#include "services/packs/drop_container_creator_service.h"
#include "services/store/store_exception.h"
#include "services/store/store_model.h"
#include "services/store/store_product.h"

namespace qd {
namespace {

using ItemType = PurchasedItem::Type;

const Logger Log = Logging::GetLog("PurchaseCompleteTriggerService");

/// Nothing for a currency that the scene does not show.
std::optional<PurchasedItem> CurrencyItemOf(const std::string& currencyCode, int amount) {
    const auto currency = ParseCurrencyCode(currencyCode);
    // Logged and left out rather than thrown: an exception here would end the game over one broken catalog entry.
    if (!currency) Log.Error(StoreException::InvalidCurrencyCode(currencyCode).what());
    return PurchasedItem::OfCurrency(currency, amount);
}

std::optional<PurchasedItem> CreatePurchaseContentItem(const ContentItem& content) {
    using enum ContentItemType;
    // A purchased item carries one exact quantity, so a range cannot be turned into one.
    const std::optional<int> amount = content.Amount.ExactAmountOrNull();
    if (!amount) {
        Log.Error("PurchaseContent.Item does not support Range amount.");
        return std::nullopt;
    }
    switch (content.Type) {
    case GlintCoins: return PurchasedItem{ItemType::GlintCoins, *amount};
    case Gems: return PurchasedItem{ItemType::Gems, *amount};
    case Energy: return PurchasedItem{ItemType::Energy, *amount};
    case StandardPack: return PurchasedItem{ItemType::StandardPack, *amount};
    case PremiumPack: return PurchasedItem{ItemType::PremiumPack, *amount};
    // Only currencies and packs can be shown from declared content. Any other type is logged and
    // skipped, and the remaining items still appear.
    default:
        Log.Error("Unable to create PurchaseContent.Item from ContentItem with type {}", ToString(content.Type));
        return std::nullopt;
    }
}

} // namespace

void PurchaseCompleteTriggerService::Initialize() {
    _store.PurchaseCompleted.Subscribe(*this, &PurchaseCompleteTriggerService::ProcessPurchaseResult);
}

void PurchaseCompleteTriggerService::ProcessPurchaseResult(const PurchaseResult& result) {
    // Runs for every result, a failed one included, and before any content is published, so
    // listeners can prepare ahead of the scene.
    _trigger.NotifyPrePurchase.Execute();
    // What was really granted takes precedence over what the product declares. The declared
    // content serves only when the result carries no granted items at all; a list that is present
    // but empty is not replaced.
    if (const auto* const product = std::get_if<SuccessfulGenericStoreProductPurchase>(&result))
        TriggerPurchaseComplete(product->PurchasedItems ? ItemsOf(*product->PurchasedItems)
                                                        : ItemsOf(product->StoreProduct->Content));
    else if (const auto* const reward = std::get_if<SuccessfulFacebookLoginRewardPurchase>(&result))
        TriggerPurchaseComplete(ItemsOf(reward->RewardItems));
    else if (const auto* const cards = std::get_if<SuccessfulStoreCardPurchase>(&result))
        TriggerPurchaseComplete({{ItemType::GameCard, cards->Quantity, cards->GameCardId}});
}

void PurchaseCompleteTriggerService::TriggerPurchaseComplete(const Items& items) {
    // An empty list is published too. The scene's controller answers it with a dismissal, which
    // also frees a reward dialog that is waiting for the scene to end.
    _trigger.PurchaseCompleted.Set(std::make_shared<PurchaseContent>(items));
}

PurchaseCompleteTriggerService::Items
PurchaseCompleteTriggerService::ItemsOf(const std::vector<ItemInstance>& granted) const {
    Items items;
    for (const ItemInstance& instance : granted) {
        const CatalogItem* const entry = _catalog.FindByPlayFabId(instance.ItemId);
        // Without a catalog entry neither the class nor the bundled currencies are known, so the
        // instance is skipped.
        if (!entry) continue;
        // The two checks do not exclude each other: one instance can add packs and, from its
        // bundle, currencies as well.
        if (entry->ItemClass == DropContainer::ItemClass)
            if (const auto packs = PacksOf(instance)) items.push_back(*packs);
        if (!entry->Bundle) continue;
        // Each currency becomes an item of its own, so a bundle of two currencies that can be
        // shown takes two steps in the scene.
        for (const auto& [code, amount] : entry->Bundle->BundledVirtualCurrencies)
            if (const auto item = CurrencyItemOf(code, amount)) items.push_back(*item);
    }
    return items;
}

PurchaseCompleteTriggerService::Items PurchaseCompleteTriggerService::ItemsOf(const std::vector<ContentItem>& content) {
    Items items;
    for (const ContentItem& each : content)
        if (const auto item = CreatePurchaseContentItem(each)) items.push_back(*item);
    return items;
}

std::optional<PurchasedItem> PurchaseCompleteTriggerService::PacksOf(const ItemInstance& container) const {
    const auto revealType = _containers.GetDropRevealTypeIfAny(container.ItemId);
    // The increment tells how many this grant added, not how many the player now holds: a stack
    // raised from 4 to 7 shows 3. Without an increment the instance counts as one.
    return PurchasedItem::OfPacks(revealType, container.UsesIncrementedBy.value_or(1));
}

} // namespace qd
