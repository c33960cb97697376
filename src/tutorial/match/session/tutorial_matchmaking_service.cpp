/*
 * Fills the duel session for a tutorial match: the player's lent cards at once, the opponent two
 * seconds later. The cards go to the match arguments and to the session alike, so both describe
 * the same team. The opponent joins a ghost player with the name and picture from the match
 * config. That config has to be published in the tutorial model before matchmaking starts.
 */
#include "tutorial/match/session/tutorial_matchmaking_service.h"

#include "domain/match/match_start_model.h"
#include "foundation/logging/logger.h"
#include "match/ghosts/ghost_players.h"
#include "match/local_duel/local_duel_matchmaking_service.h"
#include "match/navigation/match_exit.h"
#include "match/pages/page_models.h"
#include "match/session/duel_session_model.h"
#include "tutorial/match/session/tutorial_team.h"
#include "tutorial/match/steps/tutorial_model.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("TutorialMatchmakingService");

} // namespace

void TutorialMatchmakingService::StartMatchmaking() {
    // Keeps a second call from starting another timer, which would seat the opponent twice.
    if (_page.InMatchmaking.Value()) return;
    SeatPlayer();
    _page.InMatchmaking.Set(true);
    After(*this, 2s, [this] { SeatOpponent(); });
}

void TutorialMatchmakingService::StopMatchmaking() {
    Release();
    _page.InMatchmaking.Set(false);
}

void TutorialMatchmakingService::SeatPlayer() {
    // value() would throw on an empty team; TutorialGameStart publishes a match after checking
    // that its team can be built.
    const TutorialTeam team = TutorialTeam::Of(*_tutorial.MatchConfig.Value(), _cards).value();
    MatchStartArgs& arguments = *_matchStart.Args.Value();
    arguments.KeeperCardAttributes = team.Keeper;
    arguments.StrikerCardAttributes = team.Strikers;

    PlayerDuelModel& player = _session.PlayerModel;
    player.PlayerId.Set("LOCAL_PLAYER_ID");
    player.PlayerName.Set("YOU");
    player.Keeper.Set(team.Keeper);
    player.Strikers.Set(team.Strikers);
    _page.PlayerTeamOverall.Set(player.GetTeamPower());
}

void TutorialMatchmakingService::SeatOpponent() {
    // Without a player to play against, the match cannot be played: it is left, as one without rounds is.
    if (_ghosts.TutorialPlayers.empty()) {
        Log.Error("No tutorial player to play against");
        _exit.ReturnToDashboard();
        return;
    }
    const TutorialMatchConfig& match = *_tutorial.MatchConfig.Value();
    // A copy, so the new avatar does not alter the shared ghost.
    PlayerGhostData opponent = _ghosts.TutorialPlayers.front();
    opponent.AvatarUrl = match.OpponentPictureUrl;
    _session.OpponentModel.PlayerAvatar.Set(opponent.AvatarUrl);
    // The matchmaking page shows the ghost's name; the match shows the script's.
    LoadOpponent(opponent, match.OpponentName, _session, _page);
}

} // namespace qd
