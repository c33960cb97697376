#include "match_view/hype/hype_presenters.h"

namespace qd {

void HypeEmitterPresenter::OnCreate() {
    const HypeEmitterModel::Side& side = _isPlayer.Value() ? _model->Player : _model->Opponent;
    CombineLatest(side.Hype, side.Card).Subscribe(*this, [this, &side] {
        const std::optional<CardAttributes>& card = side.Card.Value();
        if (!card) return;
        _hype = side.Hype.Value();
        _range = card->Hype;
        Q_EMIT refreshed();
    });
    side.EmitHype.Subscribe(*this, [this](int gained) {
        const int count = std::min(gained, NodeCount() - _hype.Value());
        if (count > 0 && IsEnabled()) Q_EMIT emitted(_hype.Value(), count);
    });
}

void HypeBonusIndicator::OnCreate() {
    _model->RoundState.WhereEquals(RoundState::Anticipation).Subscribe(*this, &HypeBonusIndicator::OnAnticipation);
}

void HypeBonusIndicator::OnAnticipation() {
    const int earned = (_isPlayer.Value() ? _model->PlayerBonus : _model->OpponentBonus).Value();
    if (!std::exchange(_isInitialized, true)) {
        _previousBonusCount = earned;
        _count = earned;
    } else if (earned > _previousBonusCount) {
        const int first = std::exchange(_previousBonusCount, earned);
        Q_EMIT gained(first, earned - first);
    }
}

} // namespace qd
