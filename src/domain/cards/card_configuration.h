#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/cards/card_attributes.h"
#include "foundation/records/enums.h"

namespace qd {

struct StrikerLevelStats {
    int Power = 0;
    int Accuracy = 0;
    int Hype = 0;
    int HypeBonus = 0;
    std::vector<int> GreenSegments;
    std::vector<int> RedSegments;

    void MapJson(JsonMap& map);
};

struct KeeperLevelStats {
    int Power = 0;
    int Hype = 0;
    int HypeBonus = 0;
    std::vector<int> Reflexes;

    void MapJson(JsonMap& map);
};

/// One footballer of the catalogue.
struct GameCardConfiguration {
    int CardId = 0;
    /// The card's item id in the hosted backend's catalog; empty for a card that is only ever lent.
    std::string PlayfabId;
    CardRarity Rarity = CardRarity::Brown;
    std::string FirstName;
    std::string LastName;
    int Tier = 0;
    std::string CountryCode;
    std::string PlayerImageAddress;
    std::string OpponentImageAddress;
    /// Empty for the rarity's default background.
    std::string BackgroundAssetAddress;

    virtual ~GameCardConfiguration() = default;
    virtual qd::CardType CardType() const = 0;

    void MapJson(JsonMap& map);
};

struct StrikerCardConfiguration final : GameCardConfiguration {
    /// From level 1 on.
    std::vector<StrikerLevelStats> LevelStats;

    qd::CardType CardType() const override { return CardType::Striker; }
    /// Zeros at level 0, null for a level that the card does not have.
    const StrikerLevelStats* GetLevelStats(int level) const;
    std::optional<StrikerCardAttributes> GetCardAttributes(int level) const;

    void MapJson(JsonMap& map);
};

struct KeeperCardConfiguration final : GameCardConfiguration {
    /// The address of the keeper's clip documents, without the quality; remote configuration may replace it.
    std::string VideoConfigUrl;
    /// From level 1 on.
    std::vector<KeeperLevelStats> LevelStats;

    qd::CardType CardType() const override { return CardType::Keeper; }
    /// Zeros at level 0, null for a level that the card does not have.
    const KeeperLevelStats* GetLevelStats(int level) const;
    std::optional<KeeperCardAttributes> GetCardAttributes(int level) const;

    void MapJson(JsonMap& map);
};

} // namespace qd
