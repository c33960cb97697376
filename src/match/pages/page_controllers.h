/*
 * Splits the work on a match's pages among four controllers that do not call each other. They meet
 * in the page, session and navigation models, which they hold by reference and do not own, so
 * those must outlive them. The constructors only store references: Initialize makes the
 * subscriptions, with the controller as their owner.
 */
#pragma once

#include "match/pages/page_models.h"

namespace qd {

class IMatchmakingService;
class MatchExit;
class PlayerStatistics;
struct DuelSessionModel;
struct EventSessionModel;
struct GameConnectionModel;
// A declaration is enough for the reference to an optional in OnReward; the source file needs the
// full type.
struct GameFinishedReward;
struct GameNavigationModel;
struct MatchConfig;
struct MatchStartModel;
struct PlayerModel;
struct QDEventsModel;
struct UserDataModel;

/// Shows the page of the current path.
class DuelPagesController : public Owner {
public:
    DuelPagesController(MatchPageModel& match, MatchResultPageModel& result, DuelMatchmakingPageModel& matchmaking,
                        GameNavigationModel& navigation, const MatchConfig& config)
        : _match(match), _result(result), _matchmaking(matchmaking), _navigation(navigation), _config(config) {}

    void Initialize();

private:
    MatchPageModel& _match;
    MatchResultPageModel& _result;
    DuelMatchmakingPageModel& _matchmaking;
    GameNavigationModel& _navigation;
    // Read at each change of path, not once.
    const MatchConfig& _config;
};

// Searches for a game while its page is active, and moves on to the match once one is connected.
class DuelMatchmakingPageController : public Owner {
public:
    DuelMatchmakingPageController(DuelMatchmakingPageModel& page, GameNavigationModel& navigation, MatchExit& exit,
                                  IMatchmakingService& matchmaking, const MatchConfig& config,
                                  DuelSessionModel& session, GameConnectionModel& connections)
        : _page(page), _navigation(navigation), _exit(exit), _matchmaking(matchmaking), _config(config),
          _session(session), _connections(connections) {}

    // Clears the scores and the reward before it subscribes, so that the search does not start
    // over an earlier match's values.
    void Initialize();
    /// Stops the duel's game connection, which outlives the match.
    void Dispose();

private:
    DuelMatchmakingPageModel& _page;
    GameNavigationModel& _navigation;
    MatchExit& _exit;
    // Returns no result: a game that is found is told by the page's OnGameConnected.
    IMatchmakingService& _matchmaking;
    const MatchConfig& _config;
    DuelSessionModel& _session;
    GameConnectionModel& _connections;
};

/// Starts the duel when the match page opens, and mirrors the duel or the live event into the page.
class MatchPageController : public Owner {
public:
    MatchPageController(MatchPageModel& page, DuelSessionModel& session, UserDataModel& user, MatchExit& exit,
                        MatchStartModel& matchStart, EventSessionModel& eventSession)
        : _page(page), _session(session), _user(user), _exit(exit), _matchStart(matchStart),
          _eventSession(eventSession) {}

    void Initialize();

private:
    MatchPageModel& _page;
    DuelSessionModel& _session;
    UserDataModel& _user;
    MatchExit& _exit;
    MatchStartModel& _matchStart;
    // Used when the start arguments are not a DuelMatch.
    EventSessionModel& _eventSession;
};

/// Opens the result page, and applies the reward to the player so that the dashboard needs no refetch.
class MatchResultPageController : public Owner {
public:
    MatchResultPageController(MatchResultPageModel& page, MatchExit& exit, DuelSessionModel& session,
                              GameNavigationModel& navigation, PlayerStatistics& statistics, PlayerModel& player,
                              QDEventsModel& events)
        : _page(page), _exit(exit), _session(session), _navigation(navigation), _statistics(statistics),
          _player(player), _events(events) {}

    void Initialize();

private:
    // Runs when the match state becomes Finished, so the final scores must be in the session by
    // then.
    void ShowResult();
    // No value shows the page as loading and leaves the player's totals alone.
    void OnReward(const std::optional<GameFinishedReward>& reward);

    MatchResultPageModel& _page;
    MatchExit& _exit;
    DuelSessionModel& _session;
    GameNavigationModel& _navigation;
    PlayerStatistics& _statistics;
    PlayerModel& _player;
    QDEventsModel& _events;
};

} // namespace qd
