#pragma once

#include "domain/cards/card_stats.h"
#include "foundation/records/enums.h"
#include "platform/runtime/property.h"

namespace qd {

class CardStatsCreatorService;
class GameCardGetterService;
struct LeaderboardGroupDialogModel;

/// Value 1 is the skill, 2 the hype, 3 the bonus, 4 the defence of a keeper or the accuracy of a striker.
struct UpgradeValues {
    int BeforeUpgradeValue1 = 0;
    int BeforeUpgradeValue2 = 0;
    int BeforeUpgradeValue3 = 0;
    int BeforeUpgradeValue4 = 0;
    int AfterUpgradeValue1 = 0;
    int AfterUpgradeValue2 = 0;
    int AfterUpgradeValue3 = 0;
    int AfterUpgradeValue4 = 0;

    bool operator==(const UpgradeValues&) const = default;
};

/// Goal cells and reflexes, as the card's stats hold them.
struct UpgradeHexagons {
    std::vector<int> BeforeUpgradeRedSegments;
    std::vector<int> BeforeUpgradeGreenSegments;
    std::vector<int> BeforeUpgradeReflexes;
    std::vector<int> AfterUpgradeRedSegments;
    std::vector<int> AfterUpgradeGreenSegments;
    std::vector<int> AfterUpgradeReflexes;

    bool operator==(const UpgradeHexagons&) const = default;
};

struct CardUpgradeModel {
    Property<bool> Active;
    Property<std::optional<qd::UpgradeValues>> UpgradeValues;
    Property<std::optional<qd::UpgradeHexagons>> UpgradeHexagons;
    Property<std::optional<std::string>> AvatarAssetAddressImage;
    Property<std::optional<std::string>> AvatarBgAssetAddress;
    Property<int> LevelBeforeUpgrade{0};
    Property<qd::CardType> CardType{CardType::Striker};
    Property<qd::CardRarity> CardRarity{CardRarity::Brown};
    /// Carries the card id and the level before the upgrade.
    Command<std::pair<int, int>> RequestCardUpgradeAnimation;
};

class CardUpgradeController : public Owner {
public:
    CardUpgradeController(CardUpgradeModel& model, const GameCardGetterService& cards,
                          const CardStatsCreatorService& stats, LeaderboardGroupDialogModel& weeklyGroup)
        : _model(model), _cards(cards), _stats(stats), _weeklyGroup(weeklyGroup) {}

    void Initialize();

private:
    void Show(int cardId, int levelBefore);

    CardUpgradeModel& _model;
    const GameCardGetterService& _cards;
    const CardStatsCreatorService& _stats;
    LeaderboardGroupDialogModel& _weeklyGroup;
};

} // namespace qd
