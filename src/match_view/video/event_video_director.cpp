/*
 * Queues the clips of an event match, where the host's keeper is the only one whose document is
 * fetched. Once the session is initialized that document is loaded at high quality and the
 * playlist is marked as ready. Changes of round, match and navigation state then queue a waiting
 * loop, or, after the shot has a result, the shot or its replay with the clips that follow.
 */
#include "match_view/video/event_video_director.h"

#include "foundation/logging/logger.h"
#include "match/event/event_session_model.h"
#include "match/navigation/game_navigation.h"
#include "match_view/video/card_videos_loader.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("EventVideoDirector");
/// Of every clip, so that all of them are timed.
constexpr RoundState Phase = RoundState::Shooting;

void LogVideoUrl(const std::string& line) {
    Log.Debug("{}", line);
}

} // namespace

void EventVideoDirector::Initialize() {
    _session.RoundState.Subscribe(*this, &EventVideoDirector::UpdateVideoPlaylist);
    _session.MatchState.Subscribe(*this, &EventVideoDirector::UpdateVideoPlaylist);
    _navigation.CurrentPath.Subscribe(*this, &EventVideoDirector::UpdateVideoPlaylist);
    _session.IsInitialized.WhereTrue().Subscribe(*this, &EventVideoDirector::OnMatchInitialized);
}

Task<> EventVideoDirector::OnMatchInitialized() {
    // A missing card or a failed download still marks the playlist as ready, with no document
    // added. An unreadable one does not, and UpdateVideoPlaylist then keeps returning early.
    const auto videos = co_await _loader.FetchVideoConfig(_session.Keeper().Id, VideoQuality::High);
    if (videos) _videos.OpponentVideos.Add(VideoQuality::High, *videos);
    else if (videos.error() == CardVideosProblem::Unreadable) co_return;
    _playlist.MatchVideosFetched.Set(true);
}

void EventVideoDirector::UpdateVideoPlaylist() {
    const RoundState state = _session.RoundState.Value();
    Log.Debug("Updating video playlist {} {}", state, _session.MatchState.Value());
    const MatchState match = _session.MatchState.Value();
    if (!_session.IsInitialized.Value() || !_playlist.MatchVideosFetched.Value() || match == MatchState::Initilized ||
        match == MatchState::Finished || _navigation.CurrentPath.Value() != GameNavigationPath::Match)
        return;

    // Read now and captured with the state, so a result that comes later is queued for the cell
    // and state of this change.
    const std::optional<int> cell = _session.PlayerModel.SectorId.Value();
    switch (state) {
    case RoundState::Starting:
    case RoundState::Anticipation:
    case RoundState::Preparation:
    case RoundState::Boosting:
        if (_session.HostPlayerModel.Keeper.Value())
            _playlist.EnqueueVideosForState(
                {KeeperClips(_videos, false, LogVideoUrl).Waiting(_session.WaitingVideoIndex, Phase)});
        break;
    case RoundState::Shooting:
    case RoundState::ShotReplay:
        // An empty result and None both mean undecided; the first real one queues the clip, and
        // later ones do not repeat it.
        _session.PlayerModel.ShotResult
            .Where([](std::optional<ShotResultType> result) { return result && result != ShotResultType::None; })
            .First()
            .Subscribe(*this,
                       [this, state, cell](std::optional<ShotResultType> result) { QueueShot(state, *result, cell); });
        break;
    default: break;
    }
}

void EventVideoDirector::QueueShot(RoundState state, ShotResultType result, std::optional<int> cell) {
    // False picks the opponent's clips, which is where OnMatchInitialized stores the keeper's
    // document.
    const KeeperClips clips(_videos, false, LogVideoUrl);
    const ShotToShow shot{cell, result, _session.ShotResultIndex};
    // The loop of the next part: at index 2 this asks for 3.
    const QueuedVideo waiting = clips.Waiting(_session.WaitingVideoIndex + 1, Phase);
    if (state == RoundState::ShotReplay) return _playlist.EnqueueVideosForState({clips.Replay(shot, Phase)}, {waiting});
    const QueuedVideo clip = clips.Shot(shot);
    // Without a clip for the shot nothing is queued, neither the replay nor the loop, so the
    // playlist is left as it was.
    if (clip) _playlist.EnqueueVideosForState({clip}, {clips.Replay(shot, Phase), waiting});
}

} // namespace qd
