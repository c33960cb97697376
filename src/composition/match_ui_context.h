#pragma once

#include "domain/match/match_start_model.h"
#include "platform/engine/presenter.h"

namespace qd {

/// The "MatchUI" scene binds, and shows, the widgets of the kind of match that is being started.
void InstallMatchUIContext(Container& scene);

class MatchUIScenePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// "Duel", "Tutorial" or "Event"
    QD_OUTPUT(QString, kind)

private:
    void OnCreate() override;

    Inject<MatchStartModel> _matchStart{this};
};

} // namespace qd
