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

} // namespace

void EventVideoDirector::Initialize() {
    CombineLatest(_session.RoundState, _session.MatchState, _navigation.CurrentPath, _playlist.MatchVideosFetched)
        .Subscribe(*this, &EventVideoDirector::UpdateVideoPlaylist);
    _session.IsInitialized.WhereTrue().Subscribe(*this, &EventVideoDirector::OnMatchInitialized);
}

Task<> EventVideoDirector::OnMatchInitialized() {
    const auto videos = co_await _loader.FetchVideoConfig(_session.Keeper().Id, VideoQuality::High);
    if (videos) _videos.OpponentVideos.Add(VideoQuality::High, *videos);
    else if (videos.error() == CardVideosProblem::Unreadable) co_return;
    _playlist.MatchVideosFetched.Set(true);
}

void EventVideoDirector::UpdateVideoPlaylist() {
    const RoundState state = _session.RoundState.Value();
    Log.Debug("Updating video playlist {} {}", state, _session.MatchState.Value());
    // A round in which the player did not shoot never gets a result.
    _resultWait.Release();
    if (!_playlist.MatchVideosFetched.Value() || _navigation.CurrentPath.Value() != GameNavigationPath::Match) return;

    if (state == RoundState::Shooting || state == RoundState::ShotReplay) {
        _session.PlayerModel.ShotResult
            .Where([](std::optional<ShotResultType> result) { return result && result != ShotResultType::None; })
            .First()
            .Subscribe(_resultWait, [this](std::optional<ShotResultType> result) { QueueShot(*result); });
    } else if (state != RoundState::ShotStats && state != RoundState::Finished) {
        _playlist.Enqueue({KeeperClips(_videos, false).Waiting(_session.WaitingVideoIndex, Phase)});
    }
}

void EventVideoDirector::QueueShot(ShotResultType result) {
    const KeeperClips clips(_videos, false);
    const ShotToShow shot{_session.PlayerModel.SectorId.Value(), result, _session.ShotResultIndex};
    const QueuedVideo replay = clips.Replay(shot, Phase);
    const QueuedVideo waiting = clips.Waiting(_session.WaitingVideoIndex + 1, Phase);
    if (_session.RoundState.Value() == RoundState::ShotReplay) _playlist.Enqueue({replay, waiting});
    else if (const QueuedVideo clip = clips.Shot(shot)) _playlist.Enqueue({clip, replay, waiting});
}

} // namespace qd
