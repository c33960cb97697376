/*
 * Drives the hype bars and bonus marks of either side, picked by isPlayer when the presenter is
 * created. Totals are set as outputs, while gains go out as signals carrying a first index and a
 * count.
 */
#include "match_view/hype/hype_presenters.h"

namespace qd {

void HypeEmitterPresenter::OnCreate() {
    const bool isPlayer = _isPlayer.Value();
    const Property<int>& hype = isPlayer ? _model->PlayerHype : _model->OpponentHype;
    const Property<std::optional<CardAttributes>>& card = isPlayer ? _model->PlayerCard : _model->OpponentCard;
    CombineLatest(hype, card).Subscribe(*this, [this, &hype, &card] {
        const std::optional<CardAttributes>& shown = card.Value();
        // Without a card the last hype and range stay on show.
        if (!shown) return;
        _hype = hype.Value();
        _range = shown->Hype;
        Q_EMIT refreshed();
    });
    (isPlayer ? _model->EmitPlayerHype : _model->EmitOpponentHype).Subscribe(*this, [this](int gained) {
        // Caps the gain at the nodes still free: with 2 left, a gain of 4 emits 2.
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
        // Going from 1 to 3 bonuses emits gained(1, 2). A lower total falls through and leaves the
        // remembered one as it was.
        const int first = std::exchange(_previousBonusCount, earned);
        Q_EMIT gained(first, earned - first);
    }
}

} // namespace qd
