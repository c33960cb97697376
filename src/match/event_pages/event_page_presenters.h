#pragma once

#include "domain/player/player_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "match/event/event_session_model.h"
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
    /// Empty until the event's state is known.
    QD_OUTPUT(QString, hostName)
    QD_OUTPUT(QString, hostAvatarUrl)
    QD_OUTPUT(int, playerCount)
    /// A term.
    QD_OUTPUT(QString, status)
    /// Empty unless the start is being waited for.
    QD_OUTPUT(QString, countdown)

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "EventConnectingPage"; }
    void Initialize() override;
    void Close() override { _model->LeaveEvent.Execute(); }
    void UpdateStatus();

    Inject<EventConnectingPageModel> _model{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<EventSessionModel> _session{this};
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
