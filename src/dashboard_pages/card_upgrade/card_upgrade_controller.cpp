/*
 * Turns a request for the upgrade animation, a card id and the level before, into the values that
 * the upgrade screen draws. Show reads the card and its stats at both levels, fills the model and
 * opens the screen last.
 */
#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"

#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_getter_service.h"

namespace qd {

void CardUpgradeController::Initialize() {
    CountAsScreenOver(*this, _model.Active, _weeklyGroup);
    _model.RequestCardUpgradeAnimation.Subscribe(*this,
                                                 [this](int cardId, int levelBefore) { Show(cardId, levelBefore); });
}

void CardUpgradeController::Show(int cardId, int levelBefore) {
    const GameCardPtr card = _cards.GetGameCard(cardId);
    const CardStats before = _stats.GetAbsoluteStatsForLevel(cardId, levelBefore);
    const CardStats after = _stats.GetAbsoluteStatsForLevel(cardId, levelBefore + 1);
    const auto fourth = [keeper = card->CardType() == CardType::Keeper](const CardStats& stats) {
        return keeper ? stats.Defence : stats.Accuracy;
    };
    _model.CardRarity.Set(card->Rarity());
    // Set ahead of the hexagons, because the presenter reads the type when they change to choose
    // between cells and reflexes.
    _model.CardType.Set(card->CardType());
    _model.UpgradeValues.Set(UpgradeValues{before.Skill, before.Hype, before.Bonus, fourth(before), after.Skill,
                                           after.Hype, after.Bonus, fourth(after)});
    _model.UpgradeHexagons.Set(UpgradeHexagons{before.RedSegments, before.GreenSegments, before.Reflexes,
                                               after.RedSegments, after.GreenSegments, after.Reflexes});
    // The presenter moves its text on without touching this value. If two cards are upgraded in
    // turn from level 3, the second 3 must be announced too, or the text would stay at 4.
    _model.LevelBeforeUpgrade.ForceSet(levelBefore);
    _model.AvatarAssetAddressImage.Set(card->PlayerImageAddress());
    _model.AvatarBgAssetAddress.Set(card->BackgroundAssetAddress());
    _model.Active.Set(true);
}

} // namespace qd
