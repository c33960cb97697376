#pragma once

#include "domain/cards/game_card_model.h"
#include "domain/teams/teams_model.h"
#include "platform/engine/presenter.h"

namespace qd {

/// What there is to tell about a card once its copies have been counted up.
class RevealedCardPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `GameCardModelPtr`.
    QD_INPUT(QVariant, card)
    QD_OUTPUT(bool, upgradeReady)
    /// The player's league when the card plays in one of their teams, else empty.
    QD_OUTPUT(QString, teamLeague)

private:
    void OnCreate() override { _card.Subscribe(*this, &RevealedCardPresenter::Configure); }
    void OnDestroy() override { _listening.Release(); }
    void Configure(const QVariant& wrapped);

    Inject<TeamPositionAssignmentComputer> _teamPositions{this};
    Owner _listening;
};

} // namespace qd
