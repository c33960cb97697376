#pragma once

#include <memory>
#include <string_view>

#include "domain/cards/card_configuration.h"
#include "domain/cards/level_requirements.h"

namespace qd {

enum class CardOwnership { Owned, OnLoan, Unowned };

/// What a player has of a card.
struct CardHolding {
    qd::CardOwnership Ownership = CardOwnership::Unowned;
    /// Empty for a card that is not owned, or that the inventory has not reported yet.
    std::string InstanceId;
    /// Spare copies, to spend on upgrades.
    int Quantity = 0;
    /// The copies as the backend counts them: from level 1 on, one of them is the card itself.
    int CardQuantityOnPlayFab = 0;
    /// 0 until the first upgrade.
    int Level = 0;
    /// All zeros at the highest level.
    LevelRequirements NextLevelRequirements;
};

/// A catalogue entry as this player meets it, with its stats at the current level.
class GameCard {
public:
    static constexpr int MaxLevel = 5;

    /// The one rule of a call to upgrade: owned, below the highest level, and with the copies that the next level
    /// needs. The coins are not considered.
    static bool CallsForUpgrade(bool owned, int level, int quantity, int requiredCards) {
        return owned && level < MaxLevel && quantity >= requiredCards;
    }

    virtual ~GameCard() = default;

    int CardId() const { return _configuration.CardId; }
    const std::string& PlayFabId() const { return _configuration.PlayfabId; }
    const std::string& LastName() const { return _configuration.LastName; }
    std::string FullName() const { return _configuration.FirstName + ' ' + _configuration.LastName; }
    const std::string& CountryCode() const { return _configuration.CountryCode; }
    CardRarity Rarity() const { return _configuration.Rarity; }
    const std::string& PlayerImageAddress() const { return _configuration.PlayerImageAddress; }
    const std::string& OpponentImageAddress() const { return _configuration.OpponentImageAddress; }
    const std::string& BackgroundAssetAddress() const { return _configuration.BackgroundAssetAddress; }
    int Tier() const { return _configuration.Tier; }
    qd::CardType CardType() const { return _configuration.CardType(); }

    qd::CardOwnership CardOwnership() const { return _holding.Ownership; }
    bool Owned() const { return _holding.Ownership == CardOwnership::Owned; }
    const std::string& InstanceId() const { return _holding.InstanceId; }
    int Quantity() const { return _holding.Quantity; }
    int CardQuantityOnPlayFab() const { return _holding.CardQuantityOnPlayFab; }
    void IncreaseQuantity(int quantity) { _holding.Quantity += quantity; }

    int Level() const { return _holding.Level; }
    int NextLevel() const { return Level() + 1; }
    bool IsOnMaxLevel() const { return Level() == MaxLevel; }
    int RequiredCardsForUpgrade() const { return _holding.NextLevelRequirements.RequiredCards; }
    int RequiredCoinsForUpgrade() const { return _holding.NextLevelRequirements.RequiredGlintCoins; }
    int XpForUpgrade() const { return _holding.NextLevelRequirements.XpGainedForUpgrade; }
    bool HasCardsForUpgrade() const { return CallsForUpgrade(Owned(), Level(), Quantity(), RequiredCardsForUpgrade()); }

    virtual int Skill() const = 0;
    virtual int Hype() const = 0;
    virtual int Bonus() const = 0;
    virtual int Accuracy() const { return 0; }
    int Defence() const { return static_cast<int>(Reflexes().size()); }
    virtual std::vector<int> Reflexes() const { return {}; }
    virtual std::vector<int> RedSegments() const { return {}; }
    virtual std::vector<int> GreenSegments() const { return {}; }

protected:
    GameCard(const GameCardConfiguration& configuration, CardHolding holding)
        : _configuration(configuration), _holding(std::move(holding)) {}

    const GameCardConfiguration& Configuration() const { return _configuration; }

private:
    const GameCardConfiguration& _configuration;
    CardHolding _holding;
};

using GameCardPtr = std::shared_ptr<GameCard>;

class StrikerCard final : public GameCard {
public:
    static constexpr std::string_view ItemClass = "StrikerCard";

    /// Throws when the configuration has no stats for the level.
    StrikerCard(const qd::StrikerCardConfiguration& configuration, const CardHolding& holding);

    const qd::StrikerCardConfiguration& StrikerCardConfiguration() const;
    /// The catalogue's own record of the card's level.
    const StrikerLevelStats& CurrentLevelStats() const { return *StrikerCardConfiguration().GetLevelStats(Level()); }

    int Skill() const override { return _attributes.Power; }
    int Hype() const override { return _attributes.Hype; }
    int Bonus() const override { return _attributes.HypeBonus; }
    int Accuracy() const override { return _attributes.Accuracy; }
    std::vector<int> RedSegments() const override { return _attributes.RedSegments; }
    std::vector<int> GreenSegments() const override { return _attributes.GreenSegments; }

private:
    const StrikerCardAttributes _attributes;
};

class KeeperCard final : public GameCard {
public:
    static constexpr std::string_view ItemClass = "KeeperCard";

    /// Throws when the configuration has no stats for the level.
    KeeperCard(const qd::KeeperCardConfiguration& configuration, const CardHolding& holding);

    const qd::KeeperCardConfiguration& KeeperCardConfiguration() const;
    /// The catalogue's own record of the card's level.
    const KeeperLevelStats& CurrentLevelStats() const { return *KeeperCardConfiguration().GetLevelStats(Level()); }

    int Skill() const override { return _attributes.Power; }
    int Hype() const override { return _attributes.Hype; }
    int Bonus() const override { return _attributes.HypeBonus; }
    std::vector<int> Reflexes() const override { return _attributes.Reflexes; }

private:
    const KeeperCardAttributes _attributes;
};

} // namespace qd
