#pragma once

#include "domain/backend/connections.h"
#include "domain/match/event_configs_model.h"
#include "domain/match/event_rules.h"
#include "foundation/presenters/ui_presenters.h"
#include "match/event_hud/event_widget_models.h"
#include "platform/runtime/random.h"

namespace qd {

class EventScorePanelPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, iconAddress)
    QD_OUTPUT(QString, playerName)
    QD_OUTPUT(int, playerCount)
    /// One {result, current} for each round of an event.
    QD_ROWS(rounds)

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;
    void ShowRounds(const std::vector<ShotResultType>& history, int currentRound);
    void ShowIcon(const std::string& eventType);

    Inject<EventScorePanelModel> _model{this};
    Inject<EventConfigsModel> _configs{this};
};

class ComboBarPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, combo)
    QD_OUTPUT(qreal, fill)
    /// What the next goal is worth.
    QD_OUTPUT(int, points)

Q_SIGNALS:
    void comboGained();

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;

    Inject<ComboBarModel> _model{this};
    int _previousCombo = 1;
};

class RoundResultStatsPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, goals)
    /// Saves and misses.
    QD_OUTPUT(int, notScored)
    /// -1 when nobody shot.
    QD_OUTPUT(int, goalPercent)
    QD_OUTPUT(bool, fadedOut)

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;

    Inject<RoundResultStatsModel> _model{this};
    Owner _fade;
};

/// Lets the other players' names pop up over their cells, one at a time.
class PlayerTargetBadgesPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    /// {model, cell, drift}: a `PlayerNameBadgeModel`, the cell aimed at, and how far the badge drifts; each stays
    /// for 2.5 s.
    QD_ROWS(badges)

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;
    void SpawnNextBadge();

    Inject<PlayerTargetBadgesModel> _model{this};
    Inject<Random> _random{this};
    std::size_t _badgeCount = 0;
    /// Seconds until the next badge may start.
    float _cooldown = 0;
    Owner _spawning;
};

/// "POINTS" and "POSITION", in fixed English.
class EventRewardPanelPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, points)
    QD_OUTPUT(QString, position)

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;

    Inject<EventRewardPanelModel> _model{this};
};

class VideoOverlayPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT

private:
    UIWidgetModel& Model() override { return *_model; }

    Inject<VideoOverlayModel> _model{this};
};

class FirebaseConnectionStatusText : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a `ConnectionState`.
    QD_OUTPUT(QString, status)

private:
    void OnCreate() override { Bind(_status, _connection->ConnectionState()); }

    Inject<IPersistentBackendConnection> _connection{this};
};

} // namespace qd
