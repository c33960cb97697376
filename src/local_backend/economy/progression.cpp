/*
 * Works out and grants what a player earns from duels, card upgrades and level-ups. Each public
 * method computes its amounts from the catalog's tables, then books them through the wallet, the
 * inventory and the user data. Experience and level share one stored record: AddXp only raises the
 * experience, and the level moves when LevelUp is called. Checks come before the first booking in
 * UpgradeCard and LevelUp, so a refusal by them changes nothing.
 */
#include "local_backend/economy/progression.h"

#include <algorithm>

#include "domain/cards/game_card.h"
#include "domain/player/level_data.h"
#include "local_backend/core/refusal.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

constexpr int XpPerLevel = 100;
constexpr int MaxPaidGoals = 10;
constexpr auto CardLevelKey = "level";

LevelData LevelOf(UserData& userData, const std::string& player) {
    // A player without a record gets the defaults of LevelData, by way of an empty object.
    return FromJsonText<LevelData>(userData.Get(player, UserData::LevelKey).value_or("{}"));
}

} // namespace

GameFinishedReward Progression::FinishDuel(const std::string& player, const DuelOutcome& outcome) {
    const DuelRewards& rewards = _services.Catalog.Rewards().Duel;
    const DuelReward& reward = outcome.IsWinner ? rewards.Win : rewards.Loss;
    // Read once, before the fans change, so that coins, card and container are all reckoned in the
    // same tier.
    const int tier = _services.Campaign.TierOf(player).Tier;

    const int coins =
        reward.Coins + reward.CoinsPerTier * (tier - 1) + reward.CoinsPerGoal * std::min(outcome.Goals, MaxPaidGoals);
    _services.Wallet.Add(player, Currency::GlintCoins, coins);
    AddXp(player, reward.Xp);
    const int fans = SettleFans(player, outcome.IsWinner);
    _services.Leaderboards.RecordDuel(player, fans);

    // Only the first card of the roll is granted, as a single copy whatever number was rolled. The
    // table needs at least one card slot, or at() throws.
    const std::string card = _services.Roller.Roll(_services.Catalog.Table(reward.DropTable), tier).Cards.at(0).first;
    _services.Inventory.Grant(player, card);
    return {.XpGain = reward.Xp,
            .SoftCurrencyGain = coins,
            .FansGain = fans,
            .CardRewardItemId = card,
            .ContainerRewardItemId = outcome.WantsContainer ? AwardContainer(player, reward, tier) : ""};
}

int Progression::SettleFans(const std::string& player, bool isWinner) {
    Wallet& wallet = _services.Wallet;
    const CampaignTierConfig tier = _services.Campaign.TierOf(player);
    if (isWinner) {
        wallet.Add(player, Currency::Fans, tier.Win);
        return tier.Win;
    }
    // The loss stops at what the player has: with 3 fans and a loss of 10, 3 are spent and -3 is
    // returned. Taking abs allows the configuration to write losses with a minus sign.
    const int lost = std::min(std::abs(tier.Loss), wallet.Balance(player, Currency::Fans));
    wallet.Spend(player, Currency::Fans, lost);
    return -lost;
}

std::string Progression::AwardContainer(const std::string& player, const DuelReward& reward, int tier) {
    // Has to come before the claim is recorded, or a duel without a free slot would use up the
    // player's first container.
    if (!_services.Containers.HasFreeSlot(player)) return {};
    const DuelRewards& rewards = _services.Catalog.Rewards().Duel;
    const bool isFirst = _services.Claims.Record(player, "duelContainers") == 1;
    // The draw is 0 to 99, so 25 percent means 0 to 24; 0 never gives a premium container and 100
    // does each time.
    const bool isPremium = _services.Random.Range(0, 100) < reward.PremiumContainerPercent;
    const std::string& usual = isPremium ? rewards.PremiumContainer : rewards.StandardContainer;
    const std::string container = _services.Catalog.ForTier(isFirst ? rewards.FirstContainer : usual, tier);
    _services.Inventory.Grant(player, container);
    return container;
}

void Progression::UpgradeCard(const std::string& player, const std::string& instanceId, const UpgradeTerms& agreed) {
    ItemInstance card = _services.Inventory.Owned(player, instanceId, {ItemClass::StrikerCard, ItemClass::KeeperCard});
    // A card without a stored level counts as level 0, so its first upgrade leads to 1.
    const int next = std::stoi(card.CustomData.value(CardLevelKey, "0")) + 1;
    Require(next <= GameCard::MaxLevel, Reason::Conflict, "The card is at its highest level");
    Require(agreed.Level == next, Reason::Conflict, "A card can only go to its next level");

    // The first level keeps one of the required copies: that one is the card itself.
    const auto cost = _services.Catalog.LevelRequirements().GetNextLevelRequirements(card.Item->Card->Rarity, next);
    const UpgradeTerms terms{next, cost.RequiredGlintCoins, cost.RequiredCards - (next == 1 ? 1 : 0),
                             cost.XpGainedForUpgrade};
    Require(agreed == terms, Reason::Conflict, "That is not the cost of the upgrade");
    // Strictly more, because one copy must remain as the card itself: using up 4 takes 5. It also
    // keeps Save from deleting the card at zero uses.
    Require(card.Uses > terms.Copies, Reason::InsufficientFunds, "Not enough copies of the card");

    // The coins go first, so that if the wallet refuses, the card is still as it was.
    _services.Wallet.Spend(player, Currency::GlintCoins, terms.Coins);
    card.Uses -= terms.Copies;
    card.CustomData[CardLevelKey] = std::to_string(next);
    _services.Inventory.Save(card);
    AddXp(player, terms.Xp);
}

LevelUpRewards Progression::LevelUp(const std::string& player, int level) {
    const LevelData current = LevelOf(_services.UserData, player);
    const int requiredXp = current.Level * XpPerLevel;
    Require(level == current.Level + 1, Reason::Conflict, "A player can only go to the next level");
    Require(current.Xp >= requiredXp, Reason::Conflict, "Not enough experience for the next level");
    // Experience beyond the requirement carries over: level 3 with 350 needs 300 and becomes level
    // 4 with 50.
    _services.UserData.Set(player, UserData::LevelKey, ToJsonText(LevelData{current.Xp - requiredXp, level}));

    const LevelUpReward& reward = _services.Catalog.Rewards().LevelUp;
    const int coins = reward.CoinsPerLevel * level;
    _services.Wallet.Add(player, Currency::GlintCoins, coins);
    _services.Wallet.Add(player, Currency::Energy, reward.Energy);
    // Bound by value on purpose: the rolled drop is a temporary, and a reference into its cards
    // would outlive it.
    const auto [card, copies] =
        _services.Roller.Roll(_services.Catalog.Table(reward.DropTable), _services.Campaign.TierOf(player).Tier)
            .Cards.at(0);
    _services.Inventory.Grant(player, card, copies);

    // The client reads the cards off this bundle; only the latest one is kept.
    _services.Inventory.RemoveAll(player, ItemId::LevelUpBundle);
    // Lists the card's id once for each copy, so 3 copies make three entries. Add stores the
    // bundle without unpacking it; the cards themselves were granted above.
    const ItemInstance bundle = _services.Inventory.Add(
        player, {.Item = &_services.Catalog.Get(ItemId::LevelUpBundle), .BundleContents = std::vector(copies, card)});
    return {
        .CoinsReward = coins, .EnergyRefill = reward.Energy, .ItemIdReward = card, .ItemInstanceId = bundle.InstanceId};
}

void Progression::AddXp(const std::string& player, int xp) {
    LevelData level = LevelOf(_services.UserData, player);
    level.Xp += xp;
    _services.UserData.Set(player, UserData::LevelKey, ToJsonText(level));
}

} // namespace qd::server
