#pragma once

#include "domain/player/player_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "match/hud/widget_models.h"
#include "match/session/duel_session_model.h"

namespace qd {

struct ShotClipModel;

class DuelScorePanelPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, matchState)
    QD_OUTPUT(int, round)

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;

    Inject<DuelScorePanelModel> _model{this};
};

/// One duel side. It lags the session by the time a shot takes to reach the goal on screen.
class PlayerPanelPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(bool, isPlayer)
    /// 0 for the regular rounds and a node for sudden death.
    QD_INPUT(int, roundCount)
    QD_OUTPUT(QString, name)
    QD_OUTPUT(int, score)
    /// {result, current}
    QD_ROWS(nodes)

private:
    void OnCreate() override;
    const PlayerDuelModel& Side() const { return _isPlayer.Value() ? _session->PlayerModel : _session->OpponentModel; }
    void UpdateNodes();
    template <class T, class Handler>
    void FollowShownShots(const Property<T>& source, Handler handler);

    Inject<DuelSessionModel> _session{this};
    Inject<PlayerModel> _player{this};
    Inject<ShotClipModel> _shotClip{this};
    std::vector<bool> _shownHistory;
};

class TutorialScoreBarPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, playerShoots)
    QD_OUTPUT(int, playerRounds)
    QD_OUTPUT(int, opponentRounds)

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;

    Inject<TutorialScoreBarModel> _model{this};
};

} // namespace qd
