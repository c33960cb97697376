#pragma once

#include "domain/video/video_model.h"
#include "match_view/video/video_playlist_model.h"

namespace qd {

/// Says which video is queued: on the console, unless a director logs it otherwise.
using VideoUrlLog = void (*)(const std::string& line);
void WriteVideoUrlToConsole(const std::string& line);

/// `phase` is the round state to which the video belongs; those of `Shooting` are timed to adjust the quality.
VideoPlaylistItemModel VideoToPlaylistItemModel(std::string url, bool loop, RoundState phase, VideoFormat format,
                                                VideoUrlLog log = WriteVideoUrlToConsole);

/// The shot that a director wants to show.
struct ShotToShow {
    std::optional<int> Cell;
    ShotResultType Result;
    int Index;
};

/// The playlist items of one side's keeper: in blue when the player keeps, else in red. Each is absent when that
/// side has no document, or its document no such clip.
class KeeperClips {
public:
    KeeperClips(const VideoModel& videos, bool playerKeeps, VideoUrlLog log = WriteVideoUrlToConsole);

    QueuedVideo Waiting(std::int64_t index, RoundState phase) const;
    QueuedVideo Shot(const ShotToShow& shot) const;
    QueuedVideo Replay(const ShotToShow& shot, RoundState phase) const;

private:
    ShotClips Find(const ShotToShow& shot) const;

    CardVideosPtr _videos;
    CardVideos::VideoTeamColor _color;
    VideoUrlLog _log;
};

} // namespace qd
