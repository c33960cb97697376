/*
 * Builds the list of all items once, in the constructor, and answers lookups from it afterwards.
 * Cards come from the card configurations, containers and bundles from a data file whose entries
 * may be templates that are repeated for each tier. The contents shown to the client are computed
 * from the drop tables and bundle contents. Items point into the tables that the catalogue holds,
 * so those must not change once the items are built.
 */
#include "local_backend/economy/catalog.h"

#include <QString>

#include "domain/config/campaign_config.h"
#include "local_backend/core/refusal.h"
#include "platform/runtime/assets.h"

namespace qd::server {
namespace {

// A range of amounts, both ends included, that grows as slots and packs are added to it.
struct Span {
    int Min = 0;
    int Max = 0;

    // The range needs two entries, least and most. Each end is grown for the tier first and
    // multiplied afterwards: if it grows to 3 and 5, two times add 6 and 10.
    void Add(const DropTable& table, const std::vector<int>& range, int tier, int times = 1) {
        Min += table.Grown(range.at(0), tier) * times;
        Max += table.Grown(range.at(1), tier) * times;
    }
};

Json ContentLine(const std::string& code, Span amount) {
    return {{"contentItem", code}, {"min", amount.Min}, {"max", amount.Max}};
}

/// The coins, the number of cards, and the rarities that are certain.
Json ContentLines(const DropTable& table, int tier) {
    Span coins;
    Span total;
    std::map<CardRarity, Span> certain;
    coins.Add(table, table.Coins, tier);
    for (const CardSlot& slot : table.Cards) {
        total.Add(table, slot.Copies, tier);
        // A slot that can give several rarities promises none of them, so it counts towards the
        // total only.
        if (slot.Rarities.size() != 1) continue;
        // Slots that are sure of the same rarity share one line: 1 to 2 copies and 3 to 4 copies
        // make 4 to 6. A rarity name that cannot be parsed throws.
        certain[ParseEnum<CardRarity>(slot.Rarities.begin()->first).value()].Add(table, slot.Copies, tier);
    }
    Json lines{ContentLine("TotalCards", total), ContentLine("GC", coins)};
    for (const auto& [rarity, copies] : certain) lines.push_back(ContentLine(ToString(rarity) + "Cards", copies));
    return lines;
}

} // namespace

Json ReadDataFile(const std::string& name) {
    return Json::parse(Assets::ReadText("data/backend/" + name));
}

void to_json(Json& json, const CatalogItem& item) {
    json = {{"ItemId", item.Id}, {"ItemClass", item.Class}, {"IsStackable", item.IsStackable}};
    // The custom data is sent as a string that holds JSON, not as a nested object.
    if (!item.CustomData.is_null()) json["CustomData"] = item.CustomData.dump();
    if (item.Class != ItemClass::Bundle) return;
    std::vector<std::string> items;
    // The client's format has no counts, so an item held three times is listed three times.
    for (const auto& [itemId, count] : item.Contents.Items) items.insert(items.end(), count, itemId);
    json["Bundle"] = {{"BundledItems", items}, {"BundledVirtualCurrencies", item.Contents.Currencies}};
}

Catalog::Catalog()
    : _cards(CardConfigurations::Load()), _levelRequirements(LevelRequirementsConfiguration::Load()),
      _dropTables(FromJson<decltype(_dropTables)>(ReadDataFile("drop_tables.json"))),
      _rewards(FromJson<RewardTables>(ReadDataFile("rewards.json"))) {
    // From the shipped file, since item ids must not change with an overridden campaign.
    const Json campaign = Json::parse(Assets::ReadText("config/campaignConfig.json"));
    // The leagues must be known before ForEachTier runs, as ForTier looks up the league of each
    // tier and throws if there is none.
    for (const Json& tier : campaign.at("tiers")) _leagueByTier[tier.at("tier")] = tier.at("league");

    AddCards();
    const Json file = ReadDataFile("catalog.json");
    // Containers go in before bundles, because AddBundle looks up the packs it holds.
    ForEachTier(file.at("containers"), std::bind_front(&Catalog::AddContainer, this));
    ForEachTier(file.at("bundles"), std::bind_front(&Catalog::AddBundle, this));
    Add({.Id = ItemId::LevelUpBundle, .Class = ItemClass::Bundle});
    Add({.Id = ItemId::EventReward, .Class = ItemClass::CustomReward});
    Add({.Id = ItemId::WeeklyGroupReward, .Class = ItemClass::CustomReward});
}

const CatalogItem* Catalog::Find(const std::string& itemId) const {
    const auto index = _indexById.find(itemId);
    // The pointer leads into the vector, so it is good only until another item is added. After
    // construction none is.
    return index == _indexById.end() ? nullptr : &_items[index->second];
}

const CatalogItem& Catalog::Get(const std::string& itemId) const {
    const CatalogItem* item = Find(itemId);
    Require(item != nullptr, Reason::NotFound, "The catalog has no such item");
    return *item;
}

std::string Catalog::ForTier(std::string text, int tier) const {
    return QString::fromStdString(text)
        .replace("{tier}", QString::number(tier))
        .replace("{league}", QString::fromStdString(_leagueByTier.at(tier)))
        .toStdString();
}

void Catalog::ForEachTier(const Json& entries, const std::function<void(const Json&, int)>& use) const {
    for (const Json& entry : entries) {
        // Working on the entry's text fills in placeholders at any depth. The result is parsed
        // again, so it must still be valid JSON.
        const std::string text = entry.dump();
        // Only "{tier}" makes an entry repeat. Without it the entry is used once, as tier 1.
        const int lastTier = text.contains("{tier}") ? CampaignConfig::HighestTier : 1;
        for (int tier = 1; tier <= lastTier; ++tier) use(Json::parse(ForTier(text, tier)), tier);
    }
}

void Catalog::Add(CatalogItem item) {
    // The size before the push is the index of the new item, and the id must be read before the
    // item is moved away.
    _indexById[item.Id] = _items.size();
    _items.push_back(std::move(item));
}

void Catalog::AddCards() {
    for (const GameCardConfiguration* card : _cards.AllGameCardConfigurations()) {
        // The cards lent to newcomers have no item id: they cannot be owned.
        if (card->PlayfabId.empty()) continue;
        Add({.Id = card->PlayfabId,
             .Class = card->CardType() == CardType::Keeper ? ItemClass::KeeperCard : ItemClass::StrikerCard,
             .IsStackable = true,
             .Tier = card->Tier,
             .Card = card});
    }
}

void Catalog::AddContainer(const Json& entry, int tier) {
    CatalogItem item{.Id = entry.at("itemId"),
                     .Class = ItemClass::Container,
                     .IsStackable = !entry.contains("unlockingConfigId"),
                     .Tier = tier,
                     .Drops = &Table(entry.at("dropTable"))};
    item.CustomData = {{"isDropContainer", true},
                       {"dropRevealType", entry.at("dropRevealType")},
                       {"tier", tier},
                       {"contentItems", ContentLines(*item.Drops, tier)}};
    if (item.IsStackable) {
        item.CustomData["openReady"] = true;
    } else {
        item.UnlockingConfigId = entry.at("unlockingConfigId").get<std::string>();
        item.CustomData["unlockingConfigId"] = *item.UnlockingConfigId;
    }
    Add(std::move(item));
}

void Catalog::AddBundle(const Json& entry, int tier) {
    CatalogItem item{.Id = entry.at("itemId"),
                     .Class = ItemClass::Bundle,
                     .Tier = tier,
                     .Contents = FromJson<Goods>(entry),
                     .CustomData = entry.value("customData", Json::object())};
    Json lines = Json::array();
    Span cards;
    for (const auto& [itemId, count] : item.Contents.Items) {
        // The contents of a bundle must be containers: the reveal type and the drop table read
        // here are set by AddContainer alone. The reference stays valid because nothing is added
        // to the catalogue within this loop.
        const CatalogItem& pack = Get(itemId);
        lines.push_back(ContentLine(pack.CustomData.at("dropRevealType"), {count, count}));
        // Copies grow by the pack's own tier, not the bundle's, and count once for each pack.
        for (const CardSlot& slot : pack.Drops->Cards) cards.Add(*pack.Drops, slot.Copies, pack.Tier, count);
    }
    for (const auto& [code, amount] : item.Contents.Currencies) lines.push_back(ContentLine(code, {amount, amount}));
    if (item.CustomData.value("isPackBundle", false)) lines.push_back(ContentLine("TotalCards", cards));
    // These two keys replace any of the same name in the entry's custom data.
    item.CustomData.update({{"tier", tier}, {"contentItems", lines}});
    Add(std::move(item));
}

} // namespace qd::server
