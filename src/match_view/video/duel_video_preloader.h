#pragma once

#include "domain/video/video_model.h"

namespace qd {

class CardVideosLoader;
struct DuelSessionModel;
struct VideoConfig;
struct VideoPlaylistModel;

/// Fetches both keepers' clip documents, and again whenever the preferred quality changes.
class DuelVideoPreloader : public Owner {
public:
    DuelVideoPreloader(VideoModel& videos, const DuelSessionModel& session, const VideoConfig& config,
                       CardVideosLoader& loader, VideoPlaylistModel& playlist)
        : _videos(videos), _session(session), _config(config), _loader(loader), _playlist(playlist) {}

    void Initialize();
    /// One side's document at that quality; a quality that side already has keeps its first.
    void LoadPlayerConfig(VideoQuality quality) { LoadConfig(true, quality); }
    void LoadOpponentConfig(VideoQuality quality) { LoadConfig(false, quality); }
    /// Once both sides have a document of any quality, the directors may queue.
    void CheckBothConfigsLoaded();

private:
    Task<> LoadConfig(bool isPlayer, VideoQuality quality);

    VideoModel& _videos;
    const DuelSessionModel& _session;
    const VideoConfig& _config;
    CardVideosLoader& _loader;
    VideoPlaylistModel& _playlist;
};

} // namespace qd
