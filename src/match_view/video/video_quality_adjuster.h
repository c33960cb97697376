#pragma once

#include "match_view/video/custom_playlist_media_player.h"

namespace qd {

class IAnalytics;
struct VideoConfig;
struct VideoModel;
struct VideoPlaylistModel;

/// Times how long each shot video takes to start, reports that, and picks the quality of the next ones by it.
class VideoQualityAdjuster : public Owner {
public:
    VideoQualityAdjuster(const CustomPlaylistMediaPlayer& player, const VideoPlaylistModel& playlist,
                         VideoModel& videos, const VideoConfig& config, IAnalytics& analytics)
        : _player(player), _playlist(playlist), _videos(videos), _config(config), _analytics(analytics) {}

    void Initialize();

private:
    Task<> MeasureStart(MediaItem item);
    /// In milliseconds, with their fractions.
    void CheckQualityAdjustment(double latency);

    const CustomPlaylistMediaPlayer& _player;
    const VideoPlaylistModel& _playlist;
    VideoModel& _videos;
    const VideoConfig& _config;
    IAnalytics& _analytics;
};

} // namespace qd
