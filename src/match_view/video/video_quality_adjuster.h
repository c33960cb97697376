#pragma once

#include "match_view/video/custom_playlist_media_player.h"

namespace qd {

class IAnalytics;
struct VideoConfig;
struct VideoModel;
struct VideoPlaylistModel;

/// The last playback event seen by the adjuster; a record equal to the one before it tells nobody.
struct PlayerEventRecord {
    std::string Url;
    MediaEventType EventType;

    bool operator==(const PlayerEventRecord&) const = default;
};

/// Times how long each shot video takes to start, reports that, and picks the quality of the next ones by it.
class VideoQualityAdjuster : public Owner {
public:
    VideoQualityAdjuster(const CustomPlaylistMediaPlayer& player, const VideoPlaylistModel& playlist,
                         VideoModel& videos, const VideoConfig& config, IAnalytics& analytics)
        : _player(player), _playlist(playlist), _videos(videos), _config(config), _analytics(analytics) {}

    void Initialize();

private:
    void LogVideoEvent(const IMediaPlayer& player, MediaEventType eventType);
    Task<> MeasureStart(MediaItem item);
    /// In milliseconds, with their fractions.
    void CheckQualityAdjustment(double latency);

    const CustomPlaylistMediaPlayer& _player;
    const VideoPlaylistModel& _playlist;
    VideoModel& _videos;
    const VideoConfig& _config;
    IAnalytics& _analytics;
    Property<std::optional<PlayerEventRecord>> _playerEvent;
};

} // namespace qd
