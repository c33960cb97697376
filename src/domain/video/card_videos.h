#pragma once

#include <map>

#include "platform/runtime/json.h"

namespace qd {

enum class VideoQuality { Low, Medium, High };

struct WaitingVideo;
struct ShotVideo;

/// The clips of one keeper at one quality.
struct CardVideos {
    enum class Result { Goal, Save, Miss };
    enum class ShotArea { Left, Right, Middle };
    enum class VideoTeamColor { Blue, Red };

    std::string FullName;
    std::vector<WaitingVideo> WaitingVideoUrls;
    std::vector<ShotVideo> ShotVideoUrls;

    void MapJson(JsonMap& map);
};

/// A clip's address in each team's colours.
using TeamVideos = std::map<CardVideos::VideoTeamColor, std::string>;

/// A loop shown between shots.
struct WaitingVideo {
    TeamVideos Videos;

    void MapJson(JsonMap& map) { map("waiting_video_urls", Videos); }
};

struct ShotVideo {
    CardVideos::Result Result = CardVideos::Result::Goal;
    CardVideos::ShotArea Area = CardVideos::ShotArea::Left;
    TeamVideos ShotVideos;
    TeamVideos ReplayVideos;
    /// Where the ball goes, as `GoalCoordinates`.
    float U = 0;
    float V = 0;

    void MapJson(JsonMap& map) {
        map("result", Result);
        map("area", Area);
        map("shot_video_urls", ShotVideos);
        map("replay_video_urls", ReplayVideos);
        map("u", U);
        map("v", V);
    }
};

inline void CardVideos::MapJson(JsonMap& map) {
    map("full_name", FullName);
    map("waiting_videos", WaitingVideoUrls);
    map("shots", ShotVideoUrls);
}

using CardVideosPtr = std::shared_ptr<const CardVideos>;

} // namespace qd
