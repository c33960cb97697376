/*
 * Declares the presenters of the play page and of a single event tile. Both use PlayPageModel, but
 * differently: the page reads the event list from it, while the tile gets its event through the
 * game input and uses the model only to send the play command.
 */
#pragma once

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/play/play_page_model.h"
#include "domain/match/event_configs_model.h"
#include "domain/match/match_start_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "foundation/time/time_provider.h"

namespace qd {

class PlayPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, playMatchText)
    QD_OUTPUT(QString, winText)
    QD_OUTPUT(bool, duelLoading)
    QD_OUTPUT(bool, eventLoading)
    QD_OUTPUT(bool, placeholderShown)
    QD_ROWS(events)

public:
    Q_INVOKABLE void playDuel();

Q_SIGNALS:
    /// The row has taken a new list and goes back to its first tile.
    void eventsReloaded();

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "PlayPage"; }
    void Initialize() override;
    void UpdateTexts() override;
    void Close() override;
    void SetEvents(const std::vector<EventGame>& games);

    Inject<PlayPageModel> _model{this};
    Inject<DashboardNavigationModel> _navigation{this};
    Inject<MatchStartModel> _matchStart{this};
};

// One tile can serve several events in turn, because each valid value of its game input sets it up
// afresh.
class EventOpenMatchTilePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QVariant, game)
    QD_OUTPUT(QString, titleTerm)
    QD_OUTPUT(QString, background)
    QD_OUTPUT(QString, icon)
    QD_OUTPUT(QString, mainColor)
    QD_OUTPUT(QString, reward)
    QD_OUTPUT(QVariant, startsAt)
    QD_OUTPUT(bool, open)
    QD_OUTPUT(bool, started)

public:
    Q_INVOKABLE void select();

private:
    void OnCreate() override;
    void OnEnable() override;
    void InitEvent(const QVariant& game);
    void UpdateState();

    Inject<PlayPageModel> _model{this};
    Inject<EventConfigsModel> _configs{this};
    Inject<ITimeProvider> _time{this};
    // A copy, so the tile keeps a whole event even after the model's list is replaced.
    EventGame _event;
    // What the clock has shown so far, a frame ahead of the open and started outputs. For one
    // event these only go from false to true; InitEvent sets them back.
    bool _isOpen = false;
    bool _isStarted = false;
};

} // namespace qd
