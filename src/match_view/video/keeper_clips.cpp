#include "match_view/video/keeper_clips.h"

#include <algorithm>

#include "platform/runtime/console.h"

namespace qd {
namespace {

constexpr float RandomTolerance = 0.15F;

QueuedVideo ItemIfAny(std::string url, bool loop, RoundState phase, VideoFormat format, VideoUrlLog log) {
    if (url.empty()) return std::nullopt;
    return VideoToPlaylistItemModel(std::move(url), loop, phase, format, log);
}

} // namespace

void WriteVideoUrlToConsole(const std::string& line) {
    Console::Write(LogType::Log, line);
}

VideoPlaylistItemModel VideoToPlaylistItemModel(std::string url, bool loop, RoundState phase, VideoFormat format,
                                                VideoUrlLog log) {
    log("Video URL is: " + url);
    return {MediaItem{.MediaPath = url, .Loop = loop, .SyncTag = ToString(phase), .Format = format}, 0, std::nullopt,
            url};
}

KeeperClips::KeeperClips(const VideoModel& videos, bool playerKeeps, VideoUrlLog log)
    : _videos(videos.GetCurrentVideos(playerKeeps)),
      _color(playerKeeps ? CardVideos::VideoTeamColor::Blue : CardVideos::VideoTeamColor::Red), _log(log) {}

QueuedVideo KeeperClips::Waiting(std::int64_t index, RoundState phase) const {
    if (!_videos) return std::nullopt;
    return ItemIfAny(VideoModel::GetWaitingVideoUrl(*_videos, index, _color), true, phase, VideoFormat::Wide, _log);
}

QueuedVideo KeeperClips::Shot(const ShotToShow& shot) const {
    return ItemIfAny(Find(shot).Shot, false, RoundState::Shooting, VideoFormat::Portrait, _log);
}

QueuedVideo KeeperClips::Replay(const ShotToShow& shot, RoundState phase) const {
    return ItemIfAny(Find(shot).Replay, false, phase, VideoFormat::Portrait, _log);
}

ShotClips KeeperClips::Find(const ShotToShow& shot) const {
    const auto isPositioned = [](const ShotVideo& clip) { return clip.U > 0 || clip.V > 0; };
    if (!_videos || !shot.Cell || std::ranges::none_of(_videos->ShotVideoUrls, isPositioned)) return {};
    return VideoModel::FindClosestVideos(*_videos, HexagonGridUtils::GetPositionCoordinates(*shot.Cell), shot.Result,
                                         _color, RandomTolerance, shot.Index);
}

} // namespace qd
