/*
 * Waits for a card's progress animation to finish, then publishes whether an upgrade is ready and
 * the league for a card that plays in one of the player's teams.
 */
#include "dashboard/reveal/revealed_card_presenter.h"

namespace qd {

void RevealedCardPresenter::Configure(const QVariant& wrapped) {
    // Detaches from the previous card's animation first, so that its end can't fill in the new
    // card's outputs.
    _listening.Release();
    _upgradeReady = false;
    _teamLeague = QString();
    const auto model = wrapped.value<GameCardModelPtr>();
    if (!model || !model->ProgressAnimation) return;

    model->ProgressAnimation->AnimationFinished = [this, cardId = model->CardId,
                                                   ready = model->ProgressAnimation->UpgradeReadyAfterAnimation] {
        _upgradeReady = ready;
        if (_teamPositions->ComputeFor(cardId)) _teamLeague = _teamPositions->CurrentPlayerLeague();
    };
    _listening.OnRelease([model] { model->ProgressAnimation->AnimationFinished = {}; });
}

} // namespace qd
