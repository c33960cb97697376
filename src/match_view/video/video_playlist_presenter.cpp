#include "match_view/video/video_playlist_presenter.h"

#include <algorithm>
#include <iterator>

#include "foundation/logging/logger.h"
#include "foundation/time/time_provider.h"
#include "match_view/video/custom_playlist_media_player.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("VideoPlaylistPresenter");

// The first seek, when the first frame is ready, is a fast one; the one after it is exact.
constexpr int MaxCorrectionAttempts = 2;

double SecondsBetween(DateTime from, DateTime to) {
    return Seconds(to - from).count();
}

} // namespace

void VideoPlaylistPresenter::Initialize() {
    _player.Events.Subscribe(*this, &VideoPlaylistPresenter::KeepTime);
    _model.CurrentQueue.Subscribe(*this, &VideoPlaylistPresenter::OnCurrentQueueChanged);
}

void VideoPlaylistPresenter::OnCurrentQueueChanged() {
    // It points into the queue that this one replaces, and would dangle.
    _lastVideoWithTimeOffset = nullptr;
    const MediaPlaylist before = std::exchange(_player.Playlist, {});
    const std::optional<int> index = _model.CurrentIndex.Value();
    if (!index) return;
    const std::vector<VideoPlaylistItemModel>& queue = _model.CurrentQueue.Value();
    std::ranges::transform(queue, std::back_inserter(_player.Playlist.Items), &VideoPlaylistItemModelToMediaItem);

    const MediaItem* shown = before.ItemAt(_player.PlaylistIndex);
    const MediaItem* wanted = _player.Playlist.ItemAt(*index);
    if (shown && wanted && shown->MediaPath == wanted->MediaPath) {
        _player.PlaylistIndex = *index;
    } else {
        const bool jumped = _player.JumpToItem(*index);
        Log.Debug("Jumping to index {}: {}", *index, jumped);
    }
    if (!std::exchange(_isRunning, true)) _player.Play();
}

void VideoPlaylistPresenter::KeepTime(const PlaybackEvent& event) {
    if (event.Kind == MediaEventType::PlaylistFinished) return;
    const std::vector<VideoPlaylistItemModel>& queue = _model.CurrentQueue.Value();
    const auto item = std::ranges::find(queue, event.Url, &VideoPlaylistItemModel::MediaPath);
    if (item == queue.end() || !item->KeepsTime()) {
        _lastVideoWithTimeOffset = nullptr;
        return;
    }
    if (event.Kind == MediaEventType::FinishedSeeking) {
        if (&*item != _lastVideoWithTimeOffset || ++_lastVideoWithTimeOffsetCorrectionAttempts > MaxCorrectionAttempts)
            return;
    } else if (event.Kind == MediaEventType::FirstFrameReady) {
        _lastVideoWithTimeOffset = &*item;
        _lastVideoWithTimeOffsetCorrectionAttempts = 1;
    } else {
        return;
    }

    const DateTime now = _time.UtcNow();
    const double elapsed = SecondsBetween(*item->TimeOffsetCalculationMoment, now);
    double target = elapsed + item->TimeOffset;
    std::string sinceLastSeek;
    if (_lastVideoWithTimeOffsetCorrectionAttempts == 1) {
        _lastVideoWithTimeOffsetSeekTime = now;
        event.Sender->Seek(Seconds(target), true);
    } else {
        // Corrected by the time the first seek took.
        const auto seekTook = static_cast<float>(SecondsBetween(_lastVideoWithTimeOffsetSeekTime, now));
        sinceLastSeek = fmt::format("{}", seekTook);
        target += seekTook;
        event.Sender->Seek(Seconds(target), false);
    }
    Log.Debug("Correcting video time, attempt {}, originalOffset: {}, timeSinceOffsetCalculated: {}, "
              "timeSinceLastSeek: {}, totalOffset: {}",
              _lastVideoWithTimeOffsetCorrectionAttempts, item->TimeOffset, elapsed, sinceLastSeek, target);
}

} // namespace qd
