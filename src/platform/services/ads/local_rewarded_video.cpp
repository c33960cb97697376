/*
 * Plays a pretend video by adding up frame time, and reports each step as an event one frame
 * later. `Init` needs a key before `Load` works, and `Show` needs a loaded video. `Show` starts a
 * callback that runs `Advance` every frame until the full length earns a reward, or until `Close`
 * ends it early without one.
 */
#include "platform/services/ads/local_rewarded_video.h"

#include <algorithm>
#include <fmt/ranges.h>

#include "platform/runtime/console.h"
#include "platform/runtime/enum_names.h"

namespace qd {
namespace {

// The stand-in's own error codes.
constexpr int NotReadyError = 1;
constexpr int CappedError = 2;

} // namespace

// Enters each known placement with no rewards, so that a missing entry means an unknown placement.
LocalRewardedVideo::LocalRewardedVideo() {
    for (const std::string_view placement : RewardedPlacements) _rewards.emplace(placement, std::vector<DateTime>());
}

void LocalRewardedVideo::ValidateIntegration() const {
    std::vector<std::string> placements;
    for (const auto& [placement, rewards] : _rewards) placements.push_back(placement);
    Console::Write(LogType::Log, fmt::format("Rewarded videos: the local stand-in, with the placements {}",
                                             fmt::join(placements, ", ")));
}

void LocalRewardedVideo::Init(const std::string& appKey) {
    if (appKey.empty()) return Console::Write(LogType::Warning, "The rewarded videos have no application key");
    _appKey = appKey;
    Post(RewardedVideoEvent::InitializationCompleted);
}

void LocalRewardedVideo::Load() {
    if (_appKey.empty()) return Console::Write(LogType::Warning, "Rewarded videos load only once they are initialised");
    _isLoaded = true;
    Post(RewardedVideoEvent::Ready);
}

bool LocalRewardedVideo::IsPlacementCapped(const std::string& placement) const {
    const auto rewards = _rewards.find(placement);
    // An unknown placement counts as capped, so `Show` refuses it.
    if (rewards == _rewards.end()) return true;
    // The window slides. After rewards at 10:00, 10:10, 10:20, 10:30 and 10:40 the placement is
    // capped at 10:50, and opens at 11:00, when the first is no longer newer than an hour ago.
    const auto isRecent = [since = Time::UtcNow() - RewardPeriod](DateTime time) { return time > since; };
    return std::ranges::count_if(rewards->second, isRecent) >= RewardsPerPlacement;
}

void LocalRewardedVideo::Show(const std::string& placement) {
    // Also refuses a second show during the first, which would count the time twice.
    if (!IsAvailable()) return PostShowFailed(NotReadyError, "No video is ready");
    if (IsPlacementCapped(placement))
        return PostShowFailed(CappedError, fmt::format("The placement {} is capped", placement));
    _watched.Set(0s);
    _showing.Set(true);
    Post(RewardedVideoEvent::Opened);
    Post(RewardedVideoEvent::Unavailable);
    // Owned by `_playback` and not by this object, so that `Close` can stop it alone.
    EveryFrame(_playback, [this, placement] { Advance(placement); });
}

void LocalRewardedVideo::Close() {
    // Keeps a late or repeated call from reporting `Closed` again.
    if (!_showing.Value()) return;
    _playback.Release();
    _showing.Set(false);
    Post(RewardedVideoEvent::Closed);
    Post(RewardedVideoEvent::Available);
}

void LocalRewardedVideo::Click() {
    if (_showing.Value()) Post(RewardedVideoEvent::Clicked);
}

void LocalRewardedVideo::Advance(const std::string& placement) {
    if (_isPaused) return;
    // Capped at the length: 4.99 s plus a frame of 0.03 s gives 5 s, not 5.02 s.
    _watched.Set(std::min(_watched.Value() + Seconds(Time::Delta()), Length));
    if (_watched.Value() < Length) return;
    // Only a video watched to its end counts towards the cap.
    _rewards[placement].push_back(Time::UtcNow());
    Post(RewardedVideoEvent::Rewarded);
    Close();
}

void LocalRewardedVideo::Post(RewardedVideoEvent event) {
    if (_isDebugging) Console::Write(LogType::Log, fmt::format("Rewarded videos: {}", event));
    // Waits a frame, so no listener runs inside the call that caused the event.
    AfterFrames(*this, 1, [this, event] { _events.Execute({event}); });
}

void LocalRewardedVideo::PostShowFailed(int errorCode, std::string description) {
    if (_isDebugging) Console::Write(LogType::Log, fmt::format("Rewarded videos: ShowFailed {}", description));
    AfterFrames(*this, 1, [this, errorCode, description = std::move(description)] {
        _events.Execute({RewardedVideoEvent::ShowFailed, errorCode, description});
    });
}

} // namespace qd
