/*
 * Chooses the clip addresses for a match. A document is picked by side and preferred quality, then
 * a clip within it by index or by result and distance, and last the address for the team's colour.
 * A missing clip or colour gives an empty address instead of an error.
 */
#include "domain/video/video_model.h"

namespace qd {
namespace {

std::string AddressFor(const TeamVideos& videos, CardVideos::VideoTeamColor color) {
    const auto found = videos.find(color);
    return found == videos.end() ? std::string() : found->second;
}

template <class T>
const T& Wrapped(const std::vector<T>& list, std::int64_t index) {
    // The list must not be empty, as its size is the divisor. With 3 clips, index 7 gives clip 1.
    // The unsigned cast keeps a negative index within the list too.
    return list[static_cast<std::uint64_t>(index) % list.size()];
}

bool Shows(const ShotVideo& clip, ShotResultType result) {
    switch (clip.Result) {
    case CardVideos::Result::Goal: return result == ShotResultType::Goal;
    case CardVideos::Result::Save: return result == ShotResultType::Save;
    case CardVideos::Result::Miss: return result == ShotResultType::Miss;
    }
    // `ShotResultType::None` matches no clip, so asking for it gives empty addresses.
    return false;
}

} // namespace

void VideosByQuality::Add(VideoQuality quality, CardVideosPtr videos) {
    if (!Contains(quality)) _documents.emplace_back(quality, std::move(videos));
}

CardVideosPtr VideosByQuality::Get(VideoQuality quality) const {
    if (auto exact = Find(quality)) return exact;
    // Arrival order decides: with Medium added before Low, a request for High gets Medium.
    return _documents.empty() ? nullptr : _documents.front().second;
}

CardVideosPtr VideosByQuality::Find(VideoQuality quality) const {
    for (const auto& [held, videos] : _documents)
        if (held == quality) return videos;
    return nullptr;
}

CardVideosPtr VideoModel::GetCurrentVideos(bool isPlayer) const {
    return (isPlayer ? PlayerVideos : OpponentVideos).Get(PrefferedQuality.Value());
}

std::string VideoModel::GetWaitingVideoUrl(const CardVideos& videos, std::int64_t index,
                                           CardVideos::VideoTeamColor color) {
    if (videos.WaitingVideoUrls.empty()) return {};
    return AddressFor(Wrapped(videos.WaitingVideoUrls, index).Videos, color);
}

ShotClips VideoModel::FindClosestVideos(const CardVideos& videos, GoalCoordinates coordinates, ShotResultType result,
                                        CardVideos::VideoTeamColor color, float randomTolerance, int index) {
    const auto distance = [&](const ShotVideo& clip) {
        return std::hypot(clip.U - coordinates.U, clip.V - coordinates.V);
    };
    // These point into the caller's document and are used only during this call; the addresses are
    // copied out.
    std::vector<const ShotVideo*> candidates;
    const ShotVideo* nearest = nullptr;
    for (const ShotVideo& clip : videos.ShotVideoUrls) {
        if (!Shows(clip, result)) continue;
        // The comparison is strict, so a tolerance of 0 leaves no candidates and the nearest clip
        // is used.
        if (distance(clip) < randomTolerance) candidates.push_back(&clip);
        // On a tie the earlier clip stays.
        if (!nearest || distance(clip) < distance(*nearest)) nearest = &clip;
    }
    if (!nearest) return {};
    // With distances 0.1, 0.3 and 0.05 and a tolerance of 0.2, the first and third clips are
    // candidates, and index 3 wraps to 1, the third clip.
    const ShotVideo& chosen = candidates.empty() ? *nearest : *Wrapped(candidates, index);
    return {AddressFor(chosen.ShotVideos, color), AddressFor(chosen.ReplayVideos, color)};
}

} // namespace qd
