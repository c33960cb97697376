/*
 * Turns changes of round, match and navigation state into clips for the playlist, taken from the
 * side that keeps goal. Each change runs UpdateVideoPlaylist, which first settles whether the
 * widgets should await the shot's clip and then queues for the current round state. The shot and
 * replay steps are coroutines that pause until the shot has a result. They queue their own clip
 * together with the one for the state that follows. The wait for the shot to come on screen ends
 * at a player swap, or when the round moves past it or the match is hidden.
 */
#include "match_view/video/duel_video_director.h"

#include "foundation/logging/logger.h"
#include "match/hud/shot_clip_model.h"
#include "match/navigation/game_navigation.h"
#include "match/session/duel_session_model.h"
#include "match_view/video/custom_playlist_media_player.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("DuelVideoDirector");

/// A bot's cell, and one that the timer chose, are only ever a selected zone.
std::optional<int> CellOf(const PlayerDuelModel& side) {
    // The sector wins over the zone; with neither, the cell stays empty.
    if (side.SectorId.Value()) return side.SectorId.Value();
    return side.SelectedZone.Value().transform(HexagonGridUtils::GetIdFromPosition);
}

} // namespace

void DuelVideoDirector::Initialize() {
    _session.RoundState.Subscribe(*this, &DuelVideoDirector::UpdateVideoPlaylist);
    _session.MatchState.Subscribe(*this, &DuelVideoDirector::UpdateVideoPlaylist);
    _navigation.CurrentPath.Subscribe(*this, &DuelVideoDirector::UpdateVideoPlaylist);
}

void DuelVideoDirector::UpdateVideoPlaylist() {
    Log.Debug("Updating video playlist {} {}", _session.RoundState.Value(), _session.MatchState.Value());
    const RoundState state = _session.RoundState.Value();
    const bool isShown = IsMatchOnScreen() && _playlist.MatchVideosFetched.Value();
    // Awaited from the stats on, since the widgets set out to tell the result as the shooting starts, before this hears
    // of it; no longer from the replay on, which ends the wait for a clip that never came.
    if (state == RoundState::ShotStats) _shotClip.IsAwaited.Set(isShown);
    else if (state != RoundState::Shooting || !isShown) {
        // Dropped together with the flag, so that a later swap cannot act on an old shot.
        _shotOnScreen.Release();
        _shotClip.IsAwaited.Set(false);
    }
    if (!isShown) return;

    switch (state) {
    case RoundState::Starting:
    case RoundState::Anticipation:
    case RoundState::Preparation:
    case RoundState::Boosting: QueueWaiting(); break;
    case RoundState::Shooting: QueueShot(); break;
    case RoundState::ShotReplay: QueueReplay(); break;
    default: break;
    }
}

bool DuelVideoDirector::IsMatchOnScreen() const {
    const MatchState state = _session.MatchState.Value();
    return _session.IsInitialized.Value() && state != MatchState::Initilized && state != MatchState::Finished &&
           _navigation.CurrentPath.Value() == GameNavigationPath::Match;
}

void DuelVideoDirector::QueueWaiting() {
    if (!_session.PlayerModel.Keeper.Value() || !_session.OpponentModel.Keeper.Value()) return;
    // The phase is fixed, so the four states that lead here ask for the clip in the same way.
    _playlist.EnqueueVideosForState({KeepingSideClips().Waiting(_session.WaitingVideoIndex, RoundState::Anticipation)});
}

Task<> DuelVideoDirector::QueueShot() {
    const ShotToShow shot = co_await WaitForShot();
    // Read after the wait, so the clips match the roles at that moment.
    const KeeperClips clips = KeepingSideClips();
    const QueuedVideo shotVideo = clips.Shot(shot);
    _playlist.EnqueueVideosForState({shotVideo}, {clips.Replay(shot, RoundState::ShotReplay)});
    // With no clip for this shot no swap could end the wait, so it ends here.
    if (shotVideo) AwaitOnScreen(shotVideo->MediaPath);
    else _shotClip.IsAwaited.Set(false);
}

// Looks at the current player first, because queuing may already have brought the clip on screen
// and a past swap is not announced again. The path is captured by value, since the caller's string
// may be gone by the time of the swap.
void DuelVideoDirector::AwaitOnScreen(const std::string& shot) {
    const auto isOnScreen = [this, shot] { return _player.CurrentPlayer().MediaItem.MediaPath == shot; };
    if (isOnScreen()) return _shotClip.IsAwaited.Set(false);
    _player.SwappedPlayers.Where(isOnScreen).First().Subscribe(_shotOnScreen, [this] {
        _shotClip.IsAwaited.Set(false);
    });
}

Task<> DuelVideoDirector::QueueReplay() {
    const ShotToShow shot = co_await WaitForShot();
    // Whoever strikes now keeps in the next part.
    const KeeperClips next(_videos, _session.PlayerModel.IsStriker());
    const QueuedVideo replay = KeepingSideClips().Replay(shot, RoundState::ShotReplay);
    _playlist.EnqueueVideosForState({replay}, {next.Waiting(_session.NextWaitingVideoIndex, RoundState::Anticipation)});
}

Task<ShotToShow> DuelVideoDirector::WaitForShot() {
    const auto isDecided = [](ShotResultType result) { return result != ShotResultType::None; };
    const ShotResultType result = co_await _session.ShotResult.Where(isDecided).Wait(*this);
    co_return ShotToShow{CellOf(_session.StrikingSide()), result, _session.ShotResultIndex.Value()};
}

KeeperClips DuelVideoDirector::KeepingSideClips() const {
    return {_videos, !_session.PlayerModel.IsStriker()};
}

} // namespace qd
