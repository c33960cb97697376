/*
 * Carries the player through the connecting, match and result pages. The current path decides
 * which page is active; opening the connecting page starts matchmaking, a connected event moves
 * navigation on, and a finished match does so again. Analytics go out at both of these moments
 * under one category.
 */
#include "match/event_pages/event_page_controllers.h"

#include "domain/backend/connections.h"
#include "domain/match/match_start_model.h"
#include "foundation/analytics/analytics.h"
#include "match/event/event_session_model.h"
#include "match/event_standings/event_standings_models.h"
#include "match/navigation/game_navigation.h"
#include "match/navigation/match_exit.h"
#include "match/session/match_kind.h"

namespace qd {

namespace {
constexpr auto MatchCategory = "Event";
} // namespace

void EventPagesController::Initialize() {
    _navigation.CurrentPath.Subscribe(*this, [this](GameNavigationPath path) {
        // A path that names none of these three pages closes them all.
        _match.Active.Set(path == GameNavigationPath::Match);
        _result.Active.Set(path == GameNavigationPath::MatchResults);
        _connecting.Active.Set(path == GameNavigationPath::Matchmaking);
    });
}

void EventConnectingPageController::Initialize() {
    // Matchmaking runs exactly as long as the page is active, so it also stops when a found round
    // leads on to the match.
    _page.Active.Subscribe(*this, [this](bool active) {
        if (active) _matchmaking.StartMatchmaking();
        else _matchmaking.StopMatchmaking();
    });
    _page.LeaveEvent.Subscribe(*this, [this] {
        _matchmaking.StopMatchmaking();
        _exit.ReturnToDashboard();
    });
    _page.EventConnected.Delay(2s).Subscribe(*this, [this] {
        _analytics.SendMatchStartEvent(MatchCategory, _page.PlayerTeamOverall.Value());
        _navigation.Navigate.Execute(GameNavigationTrigger::GameFound);
    });
    const MatchStartArgsPtr& team = _start.Args.Value();
    // Without strikers there is no overall to work out, and the property keeps its earlier value.
    if (team && !team->StrikerCardAttributes.empty())
        _page.PlayerTeamOverall.Set(DuelRules::TeamOverall(team->KeeperCardAttributes, team->StrikerCardAttributes));
}

void EventConnectingPageController::Dispose() {
    if (const GameStateConnectionPtr& connection = _connections.GameConnection.Value()) connection->Stop();
}

void EventResultPageController::Initialize() {
    _page.CloseCommand.Subscribe(*this, [this] { _exit.ReturnToDashboard(); });
    _session.MatchState.WhereEquals(MatchState::Finished).Subscribe(*this, &EventResultPageController::ShowResult);
}

void EventResultPageController::ShowResult() {
    _navigation.Navigate.Execute(GameNavigationTrigger::GameFinished);
    _leaderboards.Active.Set(true);

    const PlayerEventModel& player = _session.PlayerModel;
    int teamPower = 0;
    // Adds up the strikers alone: powers of 70, 65 and 80 give 215, whatever the keeper's power.
    for (const StrikerCardAttributes& striker : player.Strikers.Value()) teamPower += striker.Power;
    const auto goals = static_cast<int>(std::ranges::count(player.ScoreHistory.Value(), ShotResultType::Goal));
    _analytics.SendMatchFinishedEvent(MatchCategory, player.Points.Value() > 0, teamPower, goals, false);
}

} // namespace qd
