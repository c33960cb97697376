#pragma once

#include "dashboard_pages/line_up/game_card_with_stats_model.h"
#include "domain/cards/game_card.h"
#include "foundation/presenters/ui_models.h"
#include "services/store/store_product.h"

namespace qd {

enum class CardDetailTab { YourTeam, Upgrade };

/// Which bar the upgrade tab ends in.
enum class UpgradeTabContext { Upgrade, Purchase };

struct DetailedCardData {
    int CardId = 0;
    int CardLevel = 0;
    qd::CardType CardType = CardType::Striker;
    std::string NamePanelText;
    qd::CardRarity CardRarity = CardRarity::Brown;
    bool CallingForUpgrade = false;
    /// Copies owned, and copies that the next level needs.
    std::pair<int, int> CardProgress;
    /// Of level 1 for a card at level 0.
    CardStatsModel CardStats;
    int RequiredCoinsForNextUpgrade = 0;
    std::optional<TeamPosition> CurrentTeamPosition;
    qd::CardOwnership CardOwnership = CardOwnership::Unowned;
    std::string AvatarAssetAddress;
    /// May be empty.
    std::string BackgroundAssetAddress;
    bool IsOnMaxLevel = false;
    /// May be empty.
    std::string CountryCode;
    /// The portrait with its background, flag, level and the progress of its copies.
    GameCardModelPtr Tile;
};

struct LevelCardStatsCellModel {
    qd::CardStats CardStats;
    bool Highlighted = false;
    int Level = 0;
};

struct CardDetailModel : PageModel {
    Property<std::optional<DetailedCardData>> DetailedCard;
    Property<TeamGameCardWithStatsModel> Team;
    /// The levels still to come.
    Property<std::vector<LevelCardStatsCellModel>> CardUpgradeStats;
    Property<CardDetailTab> CurrentTab;
    Property<qd::UpgradeTabContext> UpgradeTabContext;
    /// The store sets it before it executes `CardDetailFromStoreRequested`.
    Property<StoreCardPtr> StoreCard;
    /// Plays the page's upgrade flourish.
    Command<> CardUpgradeSuccess;

    /// These three carry a card id.
    Command<int> CardDetailRequested;
    Command<int> CardDetailFromStoreRequested;
    Command<int> CardUpgradeRequested;
    Command<TeamPosition> CardAssignmentRequested;
    /// Carries the number of copies of `StoreCard`.
    Command<int> CardPurchaseRequested;
};

} // namespace qd
