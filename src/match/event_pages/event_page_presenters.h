/*
 * Declares the presenters that expose the connecting and result pages to QML. Each gives the base
 * class its page model and turns a close request into a command on that model, leaving it to the
 * controllers what closing leads to.
 */
#pragma once

#include "domain/player/player_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "match/event_pages/event_page_models.h"

namespace qd {

class EventConnectingPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, playerName)
    QD_OUTPUT(QString, avatarUrl)
    QD_OUTPUT(int, fans)
    QD_OUTPUT(int, overall)
    QD_OUTPUT(QString, overallBadge)
    QD_OUTPUT(bool, canLeave)
    /// The countdown's label, a term, and its time, a text; each shown apart.
    QD_OUTPUT(bool, labelShown)
    QD_OUTPUT(QString, label)
    QD_OUTPUT(bool, timeShown)
    QD_OUTPUT(QString, time)

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "EventConnectingPage"; }
    void Initialize() override;
    // Closing this page means leaving the event, which also has to stop matchmaking, so it runs
    // LeaveEvent.
    void Close() override { _model->LeaveEvent.Execute(); }
    void OnMatchStartTime(const std::optional<DateTime>& start);
    void UpdateCountdown();

    Inject<EventConnectingPageModel> _model{this};
    Inject<PlayerModel> _playerModel{this};
    // True while MatchStartTime holds a value; without one the frame callback leaves label and
    // time alone.
    bool _timerInitialized = false;
};

class EventResultPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, leaving)

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "EventResultPage"; }
    void Close() override;

    Inject<EventResultPageModel> _model{this};
};

} // namespace qd
