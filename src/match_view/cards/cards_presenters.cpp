/*
 * Drives the card views of a match from its models. The panel presenter turns round states into
 * the size of the slots and into signals that announce a role or a bonus. Each container follows
 * one side's slot, turns card attributes into view data and reports changes of power as signals.
 */
#include "match_view/cards/cards_presenters.h"

#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_model.h"

namespace qd {

void CardsPanelPresenter::OnCreate() {
    Bind(_active, _model->Active);
    _model->Active.WhereTrue().Subscribe(*this, [this] { AdjustSize(_model->RoundState.Value()); });
    _model->RoundState.Subscribe(*this, &CardsPanelPresenter::AdjustSize);
}

void CardsPanelPresenter::OnEnable() {
    AdjustSize(_model->RoundState.Value());
}

void CardsPanelPresenter::AdjustSize(RoundState state) {
    switch (state) {
    case RoundState::Anticipation:
        if (_config->UseRoleAnimations) Q_EMIT roleAnnounced(ToView<QString>(_model->PlayerStats.PlayerRole.Value()));
        _small = false;
        break;
    case RoundState::Preparation:
        _small = false;
        if (_model->PlayerStats.HypeCount.Value() > 0) Q_EMIT bonusAnimated(true);
        if (_model->OpponentStats.HypeCount.Value() >= 1) Q_EMIT bonusAnimated(false);
        break;
    case RoundState::Boosting: _small = false; break;
    // The large size stays for the first second of the shot, while a replay is small at once.
    case RoundState::Shooting: After(*this, 1s, [this] { _small = true; }); break;
    case RoundState::ShotReplay: _small = true; break;
    default: break;
    }
}

void CardContainer::OnCreate() {
    // The side is chosen once, here, so `isPlayer` has to hold its final value before creation.
    const PlayerStats& slot = _isPlayer.Value() ? _model->PlayerStats : _model->OpponentStats;
    slot.Card.WhereTrue().Subscribe(*this, [this](const auto& card) { ConfigureGameCard(*card); });
    slot.NextCard.WhereTrue().Subscribe(*this, [this](const auto& next) {
        // The first id differs from the empty optional and goes on to build a preview; the same id
        // again, say 7 after 7, is skipped.
        if (std::exchange(_nextCardId, next->Id) == next->Id) return;
        if (const GameCardPtr card = CreateCard(*next))
            _nextCard = GameCardModelCreator::CreateMatchCardModel(*card, _isPlayer.Value());
    });
    slot.Power.Subscribe(*this, &CardContainer::SetPower);
}

void CardContainer::ConfigureGameCard(const CardAttributes& attributes) {
    if (_gameCard && _gameCard->CardId() == attributes.Id) return;
    _gameCard = CreateCard(attributes);
    _hasCard = _gameCard != nullptr;
    // When no card could be made, `hasCard` is false while the type, stats and card outputs keep
    // their last values.
    if (!_gameCard) return;
    _cardType = _gameCard->CardType();
    _stats = CardStatsCreatorService::GetAbsoluteStats(*_gameCard);
    _card = GameCardModelCreator::CreateMatchCardModel(*_gameCard, _isPlayer.Value());
}

GameCardPtr CardContainer::CreateCard(const CardAttributes& attributes) const {
    return _cardCreator->CreateUnownedCardByCardId(attributes.Id, 0, attributes.Level);
}

void CardContainer::SetPower(int power) {
    // Read before the write, so that 3 to 5 counts as a rise, 5 to 3 as a fall and an equal value
    // as neither.
    const int previous = _power.Value();
    _power = power;
    if (power > previous) Q_EMIT powerRose();
    if (power < previous) Q_EMIT powerFell();
    if (power == 0 && _model->RoundState.Value() == RoundState::ShotStats)
        Q_EMIT cardEffect(_gameCard && _gameCard->CardType() == CardType::Keeper ? "HypeFail" : "PowerFail");
}

} // namespace qd
