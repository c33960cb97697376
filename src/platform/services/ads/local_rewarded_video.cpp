#include "platform/services/ads/local_rewarded_video.h"

#include <algorithm>

namespace qd {

void LocalRewardedVideo::Load() {
    _isLoaded = true;
    Post(RewardedVideoEvent::Ready);
}

bool LocalRewardedVideo::IsPlacementCapped(const std::string& placement) const {
    const auto rewards = _rewards.find(placement);
    if (rewards == _rewards.end()) return true;
    const auto isRecent = [since = Time::UtcNow() - 1h](DateTime time) { return time > since; };
    return std::ranges::count_if(rewards->second, isRecent) >= RewardsPerHour;
}

void LocalRewardedVideo::Show(const std::string& placement) {
    if (!IsAvailable() || IsPlacementCapped(placement)) return Post(RewardedVideoEvent::ShowFailed);
    _watched.Set(0s);
    _showing.Set(true);
    Post(RewardedVideoEvent::Opened);
    Post(RewardedVideoEvent::Unavailable);
    EveryFrame(_playback, [this, placement] { Advance(placement); });
}

void LocalRewardedVideo::Close() {
    if (!_showing.Value()) return;
    _playback.Release();
    _showing.Set(false);
    Post(RewardedVideoEvent::Closed);
    Post(RewardedVideoEvent::Available);
}

void LocalRewardedVideo::Advance(const std::string& placement) {
    if (_isPaused) return;
    _watched.Set(std::min(_watched.Value() + Seconds(Time::Delta()), Length));
    if (_watched.Value() < Length) return;
    _rewards[placement].push_back(Time::UtcNow());
    Post(RewardedVideoEvent::Rewarded);
    Close();
}

void LocalRewardedVideo::Post(RewardedVideoEvent event) {
    AfterFrames(*this, 1, [this, event] { _events.Execute(event); });
}

} // namespace qd
