#include "match_view/video/video_quality_adjuster.h"

#include <cmath>

#include "domain/config/config_records.h"
#include "domain/video/video_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/logging/logger.h"
#include "match_view/video/video_playlist_model.h"
#include "platform/runtime/frame_loop.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("VideoQualityAdjuster");

// The device's own clock at this moment, finer than a frame.
Seconds Now() {
    return FrameLoop::Current().Clock().Elapsed();
}

} // namespace

// The playlist player's own events and those of both its players, since a clip starts while its player is still the
// one out of sight.
void VideoQualityAdjuster::Initialize() {
    _player.Events.Subscribe(
        *this, [this](const PlaybackEvent& event) { _playerEvent.Set(PlayerEventRecord{event.Url, event.Kind}); });
    for (const MediaPlayerState& state : _player.PlayerStates()) {
        const IMediaPlayer& player = *state.MediaPlayer;
        player.Events().Subscribe(*this, [this, &player](MediaEventType type) { LogVideoEvent(player, type); });
    }
    _playlist.CurrentQueue.Subscribe(*this, [this](const std::vector<VideoPlaylistItemModel>& queue) {
        for (const VideoPlaylistItemModel& item : queue)
            if (item.SyncTag == ToString(RoundState::Shooting)) MeasureStart(item);
    });
}

void VideoQualityAdjuster::LogVideoEvent(const IMediaPlayer& player, MediaEventType eventType) {
    _playerEvent.Set(PlayerEventRecord{player.MediaPath(), eventType});
}

Task<> VideoQualityAdjuster::MeasureStart(MediaItem item) {
    const Seconds queuedAt = Now();
    const auto isStart = [url = item.MediaPath](const std::optional<PlayerEventRecord>& event) {
        return event && event->EventType == MediaEventType::Started && event->Url == url;
    };
    co_await _playerEvent.Where(isStart).Wait(*this);

    const double latency = std::chrono::duration<double, std::milli>(Now() - queuedAt).count();
    Log.Debug("Video {} has sync tag {} and took {} ms to start", item.MediaPath, item.SyncTag, latency);
    CheckQualityAdjustment(latency);
    _analytics.SendVideoStartedEvent(item.SyncTag, static_cast<int>(std::ceil(latency)));
}

void VideoQualityAdjuster::CheckQualityAdjustment(double latency) {
    if (!_config.UseDynamicQuality) return;
    VideoQuality quality = VideoQuality::High;
    for (const int threshold : _config.QualityThresholds) {
        if (!(latency > threshold)) break;
        quality = quality == VideoQuality::High ? VideoQuality::Medium : VideoQuality::Low;
    }
    _videos.PrefferedQuality.Set(quality);
}

} // namespace qd
