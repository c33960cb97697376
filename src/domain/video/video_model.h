#pragma once

#include "domain/grid/hexagon_grid_utils.h"
#include "domain/match/match_enums.h"
#include "domain/video/card_videos.h"
#include "platform/runtime/property.h"

namespace qd {

/// One keeper's clip documents, in the order in which they arrived.
class VideosByQuality {
public:
    /// Keeps the first document of each quality.
    void Add(VideoQuality quality, CardVideosPtr videos);
    bool Contains(VideoQuality quality) const { return Find(quality) != nullptr; }
    /// The first document stands in for a missing quality; null when there is none.
    CardVideosPtr Get(VideoQuality quality) const;

private:
    CardVideosPtr Find(VideoQuality quality) const;

    std::vector<std::pair<VideoQuality, CardVideosPtr>> _documents;
};

struct ShotClips {
    std::string Shot;
    std::string Replay;
};

/// The clips of one match. An address is empty when the document has no clip for the request.
struct VideoModel {
    VideosByQuality PlayerVideos;
    VideosByQuality OpponentVideos;
    Property<VideoQuality> PrefferedQuality;

    CardVideosPtr GetCurrentVideos(bool isPlayer) const;

    /// `index` wraps around.
    static std::string GetWaitingVideoUrl(const CardVideos& videos, std::int64_t index,
                                          CardVideos::VideoTeamColor color);
    /// Of the clips with that result, number `index` among those nearer than the tolerance, else the nearest.
    static ShotClips FindClosestVideos(const CardVideos& videos, GoalCoordinates coordinates, ShotResultType result,
                                       CardVideos::VideoTeamColor color, float randomTolerance, int index);
};

} // namespace qd
