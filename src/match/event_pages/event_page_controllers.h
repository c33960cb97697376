#pragma once

#include "match/event_pages/event_page_models.h"

namespace qd {

class IAnalytics;
class IMatchmakingService;
class MatchExit;
struct EventLeaderboardsDialogModel;
struct EventSessionModel;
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

class EventConnectingPageController : public Owner {
public:
    EventConnectingPageController(EventConnectingPageModel& page, GameNavigationModel& navigation, MatchExit& exit,
                                  IMatchmakingService& matchmaking, MatchStartModel& start, IAnalytics& analytics)
        : _page(page), _navigation(navigation), _exit(exit), _matchmaking(matchmaking), _start(start),
          _analytics(analytics) {}

    void Initialize();

private:
    EventConnectingPageModel& _page;
    GameNavigationModel& _navigation;
    MatchExit& _exit;
    IMatchmakingService& _matchmaking;
    MatchStartModel& _start;
    IAnalytics& _analytics;
};

/// Mirrors the event into the match page.
class EventMatchPageController : public Owner {
public:
    EventMatchPageController(MatchPageModel& page, EventSessionModel& session, MatchExit& exit)
        : _page(page), _session(session), _exit(exit) {}

    void Initialize();

private:
    MatchPageModel& _page;
    EventSessionModel& _session;
    MatchExit& _exit;
};

class EventResultPageController : public Owner {
public:
    EventResultPageController(EventResultPageModel& page, EventSessionModel& session, GameNavigationModel& navigation,
                              EventLeaderboardsDialogModel& leaderboards, IAnalytics& analytics, MatchExit& exit)
        : _page(page), _session(session), _navigation(navigation), _leaderboards(leaderboards), _analytics(analytics),
          _exit(exit) {}

    void Initialize();

private:
    void ShowResult();

    EventResultPageModel& _page;
    EventSessionModel& _session;
    GameNavigationModel& _navigation;
    EventLeaderboardsDialogModel& _leaderboards;
    IAnalytics& _analytics;
    MatchExit& _exit;
};

} // namespace qd
