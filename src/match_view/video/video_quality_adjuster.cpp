#include "match_view/video/video_quality_adjuster.h"

#include "domain/config/config_records.h"
#include "domain/video/video_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/logging/logger.h"
#include "match_view/video/video_playlist_model.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("VideoQualityAdjuster");
} // namespace

void VideoQualityAdjuster::Initialize() {
    _playlist.CurrentQueue.Subscribe(*this, [this](const std::vector<VideoPlaylistItemModel>& queue) {
        for (const VideoPlaylistItemModel& item : queue)
            if (item.SyncTag == ToString(RoundState::Shooting)) MeasureStart(item);
    });
}

Task<> VideoQualityAdjuster::MeasureStart(MediaItem item) {
    const DateTime queuedAt = Time::UtcNow();
    const auto isStart = [url = item.MediaPath](const PlayerEventRecord& event) {
        return event.EventType == MediaEventType::Started && event.Url == url;
    };
    co_await _player.Events.Where(isStart).Wait(*this);

    const TimeSpan latency = Time::UtcNow() - queuedAt;
    Log.Debug("Video {} has sync tag {} and took {} ms to start", item.MediaPath, item.SyncTag, latency.count());
    CheckQualityAdjustment(latency);
    _analytics.SendVideoStartedEvent(item.SyncTag, static_cast<int>(latency.count()));
}

void VideoQualityAdjuster::CheckQualityAdjustment(TimeSpan latency) {
    if (!_config.UseDynamicQuality) return;
    VideoQuality quality = VideoQuality::High;
    for (const int threshold : _config.QualityThresholds) {
        if (latency.count() <= threshold) break;
        quality = quality == VideoQuality::High ? VideoQuality::Medium : VideoQuality::Low;
    }
    _videos.PrefferedQuality.Set(quality);
}

} // namespace qd
