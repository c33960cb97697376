#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "domain/cards/card_configurations.h"
#include "domain/cards/level_requirements.h"
#include "local_backend/economy/economy_data.h"

namespace qd::server {

namespace ItemClass {
constexpr std::string_view StrikerCard = "StrikerCard";
constexpr std::string_view KeeperCard = "KeeperCard";
constexpr std::string_view Container = "Container";
constexpr std::string_view Bundle = "Bundle";
constexpr std::string_view CustomReward = "CustomReward";
} // namespace ItemClass

namespace ItemId {
constexpr auto EventReward = "EventReward";
constexpr auto WeeklyGroupReward = "WeeklyGroupReward";
constexpr auto LevelUpBundle = "LevelUpBundle";
} // namespace ItemId

struct CatalogItem {
    std::string Id;
    std::string_view Class;
    bool IsStackable = false;
    int Tier = 1;
    /// Of a card.
    const GameCardConfiguration* Card = nullptr;
    /// Of a container. One without an unlocking configuration is ready to open.
    const DropTable* Drops = nullptr;
    std::optional<std::string> UnlockingConfigId;
    /// Of a bundle.
    Goods Contents;
    /// What the client is told about the item.
    Json CustomData;
};

void to_json(Json& json, const CatalogItem& item);

/// Everything that can be owned or won, read once from the data files. What an item is shown to hold
/// is worked out from what it gives, so that the two cannot disagree.
class Catalog {
public:
    Catalog();
    Catalog(const Catalog&) = delete;

    const std::vector<CatalogItem>& Items() const { return _items; }
    const CatalogItem* Find(const std::string& itemId) const;
    /// Refuses an unknown id.
    const CatalogItem& Get(const std::string& itemId) const;

    /// Also those that are only ever lent, and so are no items.
    const CardConfigurations& Cards() const { return _cards; }
    const DropTable& Table(const std::string& name) const { return _dropTables.at(name); }
    const RewardTables& Rewards() const { return _rewards; }
    const LevelRequirementsConfiguration& LevelRequirements() const { return _levelRequirements; }

    /// Fills in "{tier}" and "{league}".
    std::string ForTier(std::string text, int tier) const;
    /// Calls `use` with each entry of a list: for each tier if the entry has placeholders, else once.
    void ForEachTier(const Json& entries, const std::function<void(const Json& entry, int tier)>& use) const;

private:
    void Add(CatalogItem item);
    void AddCards();
    void AddContainer(const Json& entry, int tier);
    void AddBundle(const Json& entry, int tier);

    CardConfigurations _cards;
    LevelRequirementsConfiguration _levelRequirements;
    std::map<std::string, DropTable> _dropTables;
    RewardTables _rewards;
    std::map<int, std::string> _leagueByTier;
    std::vector<CatalogItem> _items;
    std::map<std::string, std::size_t> _indexById;
};

/// One of the files in assets/data/backend/.
Json ReadDataFile(const std::string& name);

} // namespace qd::server
