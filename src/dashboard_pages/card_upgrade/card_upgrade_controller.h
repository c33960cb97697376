#pragma once

#include "domain/cards/card_stats.h"
#include "domain/cards/game_card_model.h"
#include "platform/runtime/property.h"

namespace qd {

class CardStatsCreatorService;
class GameCardGetterService;
struct LeaderboardGroupDialogModel;

/// A card on one side of an upgrade.
struct CardAtLevel {
    GameCardModelPtr Tile;
    /// All zeros at level 0.
    CardStats Stats;
};

struct CardUpgradeValues {
    CardAtLevel Before;
    CardAtLevel After;
};

struct CardUpgradeModel {
    Property<bool> Active;
    Property<std::optional<CardUpgradeValues>> UpgradeValues;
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
    CardAtLevel At(int cardId, int level) const;

    CardUpgradeModel& _model;
    const GameCardGetterService& _cards;
    const CardStatsCreatorService& _stats;
    LeaderboardGroupDialogModel& _weeklyGroup;
};

} // namespace qd
