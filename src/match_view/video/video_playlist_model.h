#pragma once

#include <cmath>

#include "match_view/video/media_playlist.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/property.h"

namespace qd {

/// One queued video: what the player needs to know of it, and the moment in real time it is to keep to, if any.
struct VideoPlaylistItemModel : MediaItem {
    /// Of 0.01 s or less either way: the video keeps to no moment.
    static constexpr float MinimumTimeOffset = 0.01F;

    VideoPlaylistItemModel(MediaItem media, float timeOffset = 0,
                           std::optional<DateTime> timeOffsetCalculationMoment = std::nullopt,
                           std::string description = {})
        : MediaItem(std::move(media)), TimeOffset(timeOffset), TimeOffsetCalculationMoment(timeOffsetCalculationMoment),
          Description(std::move(description)) {}

    /// In seconds: the position to show at `TimeOffsetCalculationMoment`, from which it runs on in real time.
    float TimeOffset = 0;
    std::optional<DateTime> TimeOffsetCalculationMoment;
    /// Free text; the directors give the address.
    std::string Description;

    // An offset without its moment has nothing to be measured from; reading the moment would crash.
    bool KeepsTime() const { return std::abs(TimeOffset) > MinimumTimeOffset && TimeOffsetCalculationMoment; }
};
/// Absent when there is no clip to show.
using QueuedVideo = std::optional<VideoPlaylistItemModel>;

/// What the directors want on screen; `VideoPlaylistPresenter` hands it to the player.
struct VideoPlaylistModel {
    Property<std::vector<VideoPlaylistItemModel>> CurrentQueue;
    /// Set before the queue; it is read when the queue changes.
    Property<std::optional<int>> CurrentIndex;
    /// The directors queue nothing before this.
    Property<bool> MatchVideosFetched;

    /// Replaces the queue with those of the videos that exist, the current state's then the next one's, and starts at
    /// the first. With none, nothing changes.
    void EnqueueVideosForState(const std::vector<QueuedVideo>& current, const std::vector<QueuedVideo>& next = {}) {
        std::vector<VideoPlaylistItemModel> queue;
        for (const auto* videos : {&current, &next})
            for (const QueuedVideo& video : *videos)
                if (video) queue.push_back(*video);
        if (queue.empty()) return;
        CurrentIndex.Set(0);
        CurrentQueue.ForceSet(std::move(queue));
    }
};

} // namespace qd
