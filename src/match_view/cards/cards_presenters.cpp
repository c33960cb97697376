#include "match_view/cards/cards_presenters.h"

#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_model.h"

namespace qd {

void CardsPanelPresenter::OnCreate() {
    Bind(_active, CombineLatest(_model->Active, _model->MatchState).Select([](bool active, MatchState state) {
        return active && state == MatchState::InProgress;
    }));
    Bind(_hypeShown, _model->PlayerStats.Card.Select([](const auto& card) { return card && card->Hype > 0; }));
    _model->RoundState.Subscribe(*this, &CardsPanelPresenter::AdjustSize);
}

void CardsPanelPresenter::AdjustSize(RoundState state) {
    switch (state) {
    case RoundState::Anticipation:
        if (_config->UseRoleAnimations) Q_EMIT roleAnnounced(ToView<QString>(_model->PlayerStats.PlayerRole.Value()));
        [[fallthrough]];
    case RoundState::Preparation:
    case RoundState::Boosting: _small = false; break;
    case RoundState::Shooting: After(*this, 1s, [this] { _small = true; }); break;
    case RoundState::ShotReplay: _small = true; break;
    default: break;
    }
}

void CardContainer::OnCreate() {
    const PlayerStats& slot = _isPlayer.Value() ? _model->PlayerStats : _model->OpponentStats;
    slot.Card.WhereTrue().Subscribe(*this, [this](const auto& card) { ConfigureGameCard(*card); });
    slot.NextCard.WhereTrue().Subscribe(*this, [this](const auto& next) {
        if (std::exchange(_nextCardId, next->Id) == next->Id) return;
        if (const GameCardPtr card = CreateCard(*next))
            _nextCard = GameCardModelCreator::CreateMatchCardModel(*card, _isPlayer.Value());
    });
    slot.Power.Subscribe(*this, &CardContainer::SetPower);
    Bind(_role, slot.PlayerRole);
    _model->RoundState.WhereEquals(RoundState::Preparation).Subscribe(*this, [this, &slot] {
        if (slot.HypeCount.Value() > 0) Q_EMIT bonusGiven();
    });
}

void CardContainer::ConfigureGameCard(const CardAttributes& attributes) {
    if (std::exchange(_cardId, attributes.Id) == attributes.Id) return;
    const GameCardPtr card = CreateCard(attributes);
    _hasCard = card != nullptr;
    if (!card) return;
    _stats = CardStatsCreatorService::GetAbsoluteStats(*card);
    _card = GameCardModelCreator::CreateMatchCardModel(*card, _isPlayer.Value());
}

GameCardPtr CardContainer::CreateCard(const CardAttributes& attributes) const {
    return _cardCreator->CreateUnownedCardByCardId(attributes.Id, 0, attributes.Level);
}

void CardContainer::SetPower(int power) {
    const int previous = _power.Value();
    _power = power;
    if (power > previous) Q_EMIT powerRose();
    if (power < previous) Q_EMIT powerFell();
    if (power == 0 && _model->RoundState.Value() == RoundState::ShotStats) Q_EMIT powerFailed();
}

} // namespace qd
