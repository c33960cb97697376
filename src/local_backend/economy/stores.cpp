/*
 * Sells items in three ways: for gems through Purchase, as daily cards through PurchaseCard, and
 * for a receipt through IssueReceipt and RedeemReceipt. What the client sends is compared with the
 * backend's own data, and a mismatch is refused. Payment, or the marking of the receipt, comes
 * before the grant from the inventory. Claims hold the once-only groups, the recharge times and
 * the daily card counts. The store table is filled in the constructor and only read afterwards,
 * while receipts live in the database.
 */
#include "local_backend/economy/stores.h"

#include <algorithm>

#include "domain/config/store_cards_config.h"
#include "local_backend/core/database.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/secrets.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

constexpr auto LoginRewardsStore = "LoginRewards";
// Read in two places: TakeLimitedOffer treats it as optional, the login rewards in Purchase
// require it.
constexpr auto PurchaseGroupKey = "purchaseGroupId";
constexpr auto RealMoneyStore = "AndroidRealMoneyStore";
/// Anyone may ask the device's store for a receipt, so those that wait to be redeemed are bounded and expire.
constexpr int MaxOpenReceipts = 10;
constexpr UnixTime ReceiptLifetime = 7 * SecondsPerDay;

} // namespace

void to_json(Json& json, const StoreItem& item) {
    // The single price becomes a map with one entry, and the custom data goes out as a JSON text
    // inside the JSON, not as a nested object.
    json = {{"ItemId", item.ItemId},
            {"VirtualCurrencyPrices", Amounts{{item.CurrencyCode, item.Price}}},
            {"CustomData", item.CustomData.dump()}};
}

Stores::Stores(Services& services) : _services(services) {
    services.Catalog.ForEachTier(ReadDataFile("stores.json").at("stores"), [this](const Json& store, int) {
        std::vector<StoreItem> items;
        for (const Json& item : store.at("items")) {
            items.push_back({item.at("itemId"), store.at("currency"), item.at("price"), item.at("customData")});
        }
        // Each id gets its own copy of the list. An id that turns up again replaces the earlier
        // list and does not extend it.
        for (const Json& storeId : store.at("storeIds")) _stores[storeId] = items;
    });
}

const std::vector<StoreItem>& Stores::ItemsOf(const std::string& storeId) const {
    const auto store = _stores.find(storeId);
    Require(store != _stores.end(), Reason::NotFound, "There is no such store");
    return store->second;
}

std::vector<ItemInstance> Stores::Purchase(const std::string& player, const std::string& storeId,
                                           const StoreItem& offer) {
    const auto& items = ItemsOf(storeId);
    const auto item = std::ranges::find(items, offer.ItemId, &StoreItem::ItemId);
    Require(item != items.end(), Reason::NotFound, "The store does not sell this item");
    Require(item->CurrencyCode == CodeOf(Currency::GlintGems), Reason::Forbidden,
            "Items for real money are bought with a receipt");
    // The offer serves only for this comparison. From here on the store's own item and price are
    // used, so a client with an outdated price is refused and not charged a different sum.
    Require(offer.CurrencyCode == item->CurrencyCode && offer.Price == item->Price, Reason::Conflict,
            "That is not the item's price");
    Require(_services.Catalog.Get(item->ItemId).Tier <= _services.Campaign.TierOf(player).Tier, Reason::Forbidden,
            "The player has not reached the item's tier");
    TakeLimitedOffer(player, storeId, *item);
    if (item->CustomData.value("watchAdToPurchase", false)) _services.AdRewards.Take(player, "IAP_STORE");
    if (storeId == LoginRewardsStore) {
        Require(_services.Accounts.IsLinked(player, Provider::Facebook), Reason::Forbidden,
                "The reward is for players on the social network");
        // Unlike value() in TakeLimitedOffer, at() throws when the key is absent, so an item of
        // this store must name a purchase group.
        _services.UserData.RecordRewardClaim(player, item->CustomData.at(PurchaseGroupKey));
    }
    // A price of 0 passes through Spend without changing a balance, so free offers need no branch
    // of their own.
    _services.Wallet.Spend(player, Currency::GlintGems, item->Price);
    return _services.Inventory.Grant(player, item->ItemId);
}

void Stores::TakeLimitedOffer(const std::string& player, const std::string& storeId, const StoreItem& item) {
    Claims& claims = _services.Claims;
    if (const std::string group = item.CustomData.value(PurchaseGroupKey, ""); !group.empty()) {
        // Record answers with the total under the key, this claim included, so 1 means the first
        // time. The key holds the group and not the item, so taking one item of a group uses up
        // the others too.
        Require(claims.Record(player, "group/" + group) == 1, Reason::Conflict, "The offer can be taken only once");
    }
    if (const int hours = item.CustomData.value("RechargePeriodInHours", 0); hours > 0) {
        // The client counts from a little later, but by its own clock.
        constexpr UnixTime ClockSlack = 60;
        const std::string key = "store/" + storeId + '/' + item.ItemId;
        const auto last = claims.LastAt(player, key);
        // With 4 hours and a last claim at 100000, the offer opens again at 100000 + 14400 - 60 =
        // 114340. A player without an earlier claim passes at once.
        Require(!last || *last + hours * SecondsPerHour - ClockSlack <= UnixNow(), Reason::Conflict,
                "The offer is still recharging");
        claims.Record(player, key);
    }
}

void Stores::PurchaseCard(const std::string& player, const std::string& itemId, int quantity, int totalPrice) {
    const CatalogItem& item = _services.Catalog.Get(itemId);
    Require(item.Card != nullptr, Reason::NotFound, "The item is not a card");
    Require(item.Tier <= _services.Campaign.TierOf(player).Tier, Reason::Forbidden,
            "The player has not reached the card's tier");

    const auto config = _services.Config.Get<StoreCardsConfig>("storeCardsConfig");
    // The division gives the number of the day since 1970, so the count starts afresh at midnight
    // UTC: 1728000000 / 86400 is day 20000, and one second earlier is still day 19999.
    const std::string today = fmt::format("card/{}/{}", itemId, UnixNow() / SecondsPerDay);
    const int dailyQuantity = config.DailyQuantity(item.Card->Rarity);
    // The first comparison keeps an oversized request from being recorded at all. The second looks
    // at the day's total: with 10 a day and 6 already taken, 5 more make 11 and are refused.
    Require(quantity <= dailyQuantity && _services.Claims.Record(player, today, quantity) <= dailyQuantity,
            Reason::Conflict, "That is more than a day's quantity of the card");
    Require(totalPrice == config.Price(item.Tier, item.Card->Rarity, quantity), Reason::Conflict,
            "That is not the price of the cards");
    _services.Wallet.Spend(player, Currency::GlintGems, totalPrice);
    _services.Inventory.Grant(player, itemId, quantity);
}

std::string Stores::IssueReceipt(const std::string& player, const std::string& itemId) {
    _services.Profiles.Of(player);
    const auto& items = ItemsOf(RealMoneyStore);
    Require(std::ranges::find(items, itemId, &StoreItem::ItemId) != items.end(), Reason::NotFound,
            "The store does not sell this item for real money");
    // Expired receipts go first, then all but the newest nine open ones, so the insert below
    // brings the number to ten at most. In SQLite an OFFSET needs a LIMIT, and -1 means no limit;
    // rowid settles the order within one second.
    Database& database = _services.Database;
    // Redeemed receipts stay whatever their age, so that a second attempt can be told that the
    // receipt has been used.
    database.Execute("DELETE FROM receipts WHERE player = ? AND redeemed_at IS NULL AND issued_at <= ?", player,
                     UnixNow() - ReceiptLifetime);
    // A stranger may fill the player's receipts, so the oldest gives way to a new one rather than barring the
    // player's own purchases for a week.
    database.Execute(
        "DELETE FROM receipts WHERE hash IN (SELECT hash FROM receipts WHERE player = ? AND redeemed_at IS "
        "NULL ORDER BY issued_at DESC, rowid DESC LIMIT -1 OFFSET ?)",
        player, MaxOpenReceipts - 1);
    const std::string receipt = RandomHex(24);
    // Only the hash is stored; the receipt itself leaves in the return value and cannot be read
    // back from the table. The final NULL marks it as not yet redeemed.
    database.Execute("INSERT INTO receipts VALUES (?, ?, ?, ?, NULL)", HashOf(receipt), player, itemId, UnixNow());
    return receipt;
}

std::vector<ItemInstance> Stores::RedeemReceipt(const std::string& player, const std::string& receipt,
                                                const std::string& itemId) {
    // The time condition mirrors the one in IssueReceipt, so an expired receipt is dead even
    // before its row is deleted. One issued at 1000 is accepted up to 605799 and no longer at
    // 605800.
    const auto row = _services.Database.Row("SELECT player, item_id, redeemed_at FROM receipts WHERE hash = ? AND "
                                            "(redeemed_at IS NOT NULL OR issued_at > ?)",
                                            HashOf(receipt), UnixNow() - ReceiptLifetime);
    // The same answer for a receipt that was never issued and one of another player, so that neither tells
    // whether the other exists.
    Require(row && row->at("player") == player, Reason::Forbidden, "The store issued no such receipt to the player");
    // Item and use are checked after the owner, so these more telling answers reach only the
    // player that the receipt belongs to.
    Require(row->at("item_id") == itemId, Reason::Forbidden, "The receipt is for another item");
    Require(row->at("redeemed_at").is_null(), Reason::Conflict, "The receipt has been used");
    _services.Database.Execute("UPDATE receipts SET redeemed_at = ? WHERE hash = ?", UnixNow(), HashOf(receipt));
    return _services.Inventory.Grant(player, itemId);
}

} // namespace qd::server
