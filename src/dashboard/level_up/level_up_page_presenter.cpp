/*
 * Mirrors the level-up model into the outputs that QML reads, reports each opening of the page to
 * analytics, and builds a displayable card from the rewarded card id.
 */
#include "dashboard/level_up/level_up_page_presenter.h"

#include "domain/cards/game_card_model.h"

namespace qd {

void LevelUpPagePresenter::OnCreate() {
    _model->Active.Subscribe(*this, [this](bool active) {
        _active = active;
        if (active) _analytics->SendPageOpenEvent("LevelUp");
    });
    Bind(_newLevel, _model->NextLevel);
    Bind(_coins, _model->SoftCurrencyReward);
    Bind(_energy, _model->EnergyRefill);
    // No count becomes 0, which tells the view that there is no card to show.
    Bind(_cardCount, _model->ItemRewardCount.Select([](std::optional<int> count) { return count.value_or(0); }));
    _model->ItemRewardId.Subscribe(*this, &LevelUpPagePresenter::ShowCardReward);
}

void LevelUpPagePresenter::ShowCardReward(std::optional<int> cardId) {
    const GameCardPtr reward = cardId ? _cards->CreateUnownedCardByCardId(*cardId, 1, 1) : nullptr;
    // Without an id, or when no card could be created for it, the output holds a null model
    // pointer, which also replaces the previous card.
    _card = reward ? GameCardModelCreator::CreateRewardCard(*reward, reward->LastName()) : GameCardModelPtr();
}

} // namespace qd
