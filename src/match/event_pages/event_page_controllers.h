/*
 * Declares the controllers that tie the event's pages to navigation, matchmaking and analytics. A
 * page's commands reach its controller through the page model, and the controller answers by
 * triggering navigation or by leaving through MatchExit. All collaborators are held by reference
 * and must outlive the controllers.
 */
#pragma once

#include "match/event_pages/event_page_models.h"

namespace qd {

class IAnalytics;
class IMatchmakingService;
class MatchExit;
struct EventLeaderboardsDialogModel;
struct EventSessionModel;
struct GameConnectionModel;
struct GameNavigationModel;
struct MatchPageModel;
struct MatchStartModel;

/// Shows the page of the current path.
class EventPagesController : public Owner {
public:
    EventPagesController(MatchPageModel& match, EventResultPageModel& result, EventConnectingPageModel& connecting,
                         GameNavigationModel& navigation)
        : _match(match), _result(result), _connecting(connecting), _navigation(navigation) {}

    void Initialize();

private:
    MatchPageModel& _match;
    EventResultPageModel& _result;
    EventConnectingPageModel& _connecting;
    GameNavigationModel& _navigation;
};

/// In every match; in a duel its page stays closed.
class EventConnectingPageController : public Owner {
public:
    EventConnectingPageController(EventConnectingPageModel& page, GameNavigationModel& navigation, MatchExit& exit,
                                  IMatchmakingService& matchmaking, MatchStartModel& start, IAnalytics& analytics,
                                  GameConnectionModel& connections)
        : _page(page), _navigation(navigation), _exit(exit), _matchmaking(matchmaking), _start(start),
          _analytics(analytics), _connections(connections) {}

    void Initialize();
    /// Stops the duel's game connection, which outlives the match.
    void Dispose();

private:
    EventConnectingPageModel& _page;
    GameNavigationModel& _navigation;
    MatchExit& _exit;
    IMatchmakingService& _matchmaking;
    // Read once, in Initialize, so the arguments must be there by then for the team's overall to
    // be set.
    MatchStartModel& _start;
    IAnalytics& _analytics;
    GameConnectionModel& _connections;
};

// Reports the match when the session turns to Finished, and returns to the dashboard when the
// page's CloseCommand runs.
class EventResultPageController : public Owner {
public:
    EventResultPageController(EventResultPageModel& page, EventSessionModel& session, GameNavigationModel& navigation,
                              EventLeaderboardsDialogModel& leaderboards, IAnalytics& analytics, MatchExit& exit)
        : _page(page), _session(session), _navigation(navigation), _leaderboards(leaderboards), _analytics(analytics),
          _exit(exit) {}

    void Initialize();

private:
    // Reads points, strikers and score history straight from the session, so these must hold their
    // final values before the match state turns to Finished.
    void ShowResult();

    EventResultPageModel& _page;
    EventSessionModel& _session;
    GameNavigationModel& _navigation;
    EventLeaderboardsDialogModel& _leaderboards;
    IAnalytics& _analytics;
    MatchExit& _exit;
};

} // namespace qd
