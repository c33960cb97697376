#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"

#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_getter_service.h"

namespace qd {

void CardUpgradeController::Initialize() {
    CountAsScreenOver(*this, _model.Active, _weeklyGroup);
    _model.RequestCardUpgradeAnimation.Subscribe(*this, [this](int cardId, int levelBefore) {
        _model.UpgradeValues.Set(CardUpgradeValues{At(cardId, levelBefore), At(cardId, levelBefore + 1)});
        _model.Active.Set(true);
    });
}

CardAtLevel CardUpgradeController::At(int cardId, int level) const {
    const GameCardPtr card = _cards.GetGameCard(cardId);
    const GameCardModelPtr tile = GameCardModelCreator::CreateRewardCard(*card, card->LastName());
    tile->Level = level;
    tile->DisplayBlackOverlayOverCardImage = level == 0;
    return {tile, _stats.GetAbsoluteStatsForLevel(cardId, level)};
}

} // namespace qd
