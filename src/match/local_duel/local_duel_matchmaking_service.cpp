/*
 * Stands in for a search by dealing the player a ghost's cards at once and seating a second ghost
 * as the opponent after two to four seconds. The search flag on the page guards against a second
 * start, and the delay hangs on the service, so stopping can drop it. Seating the opponent ends
 * the search and tells the page that the game is connected.
 */
#include "match/local_duel/local_duel_matchmaking_service.h"

#include "match/ghosts/ghost_players.h"
#include "match/pages/page_models.h"
#include "match/session/duel_session_model.h"
#include "platform/runtime/random.h"

namespace qd {

void LocalDuelMatchmakingService::StartMatchmaking() {
    // A second start during a search would deal the player new cards and leave two timers, each
    // seating an opponent.
    if (_page.InMatchmaking.Value()) return;
    const PlayerGhostData& team = _ghosts.GetAnyGhost();
    InitializePlayer(team);
    // The page model's rule holds over the matchmaking's: every kind writes the player's overall, else its badge shows
    // 0.
    _page.PlayerTeamOverall.Set(team.GetTeamOverall());
    _page.InMatchmaking.Set(true);
    After(*this, Seconds(_random.RangeInclusive(2.0f, 4.0f)), [this] {
        const PlayerGhostData& ghost = _ghosts.GetAnyGhost();
        LoadOpponent(ghost, ghost.Name, _session, _page);
    });
}

void LocalDuelMatchmakingService::InitializePlayer(const PlayerGhostData& ghost) {
    _session.PlayerModel.PlayerId.Set("LOCAL_PLAYER_ID");
    _session.PlayerModel.Keeper.Set(ghost.GetKeeperAttributes());
    _session.PlayerModel.Strikers.Set(ghost.GetStrikerAttributesList());
}

void LocalDuelMatchmakingService::StopMatchmaking() {
    // Drops the pending timer, which would otherwise still seat an opponent after the search was
    // called off.
    Release();
    _page.InMatchmaking.Set(false);
}

void LoadOpponent(const PlayerGhostData& ghost, const std::string& matchName, DuelSessionModel& session,
                  DuelMatchmakingPageModel& page) {
    page.OpponentData.Set(PlayerMatchmakingData{ghost.Name, ghost.AvatarUrl, ghost.AvatarSprite});
    PlayerDuelModel& opponent = session.OpponentModel;
    opponent.PlayerId.Set("LOCAL_BOT_ID");
    opponent.PlayerName.Set(matchName);
    opponent.Keeper.Set(ghost.GetKeeperAttributes());
    opponent.Strikers.Set(ghost.GetStrikerAttributesList());
    page.OpponentTeamOverall.Set(ghost.GetTeamOverall());
    session.IsInitialized.Set(true);
    page.IsConnecting.Set(false);
    page.InMatchmaking.Set(false);
    // Comes last, so whoever reacts finds the opponent's cards seated and both flags lowered.
    page.OnGameConnected.Execute();
}

} // namespace qd
