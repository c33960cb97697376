/*
 * Declares a rewarded video service that keeps its whole state in memory. Callers drive it through
 * the interface and hear back through `Events`, while a screen follows `Showing` and `Watched`.
 */
#pragma once

#include <map>
#include <vector>

#include "platform/runtime/property.h"
#include "platform/services/ads/rewarded_placements.h"
#include "platform/services/ads/rewarded_video.h"

namespace qd {

/// Stands in for an ads network with a short film of the game's own, which `RewardedVideoScreen` shows.
class LocalRewardedVideo final : public IRewardedVideo, public Owner {
public:
    // `Advance` counts up to this, and the presenter divides by it for its progress.
    static constexpr Seconds Length = 5s;

    LocalRewardedVideo();

    Observable<RewardedVideoReport> Events() const override { return _events; }
    void ValidateIntegration() const override;
    void SetAdaptersDebug(bool enabled) override { _isDebugging = enabled; }
    void Init(const std::string& appKey) override;
    void Load() override;
    // False while a video shows, and true again once it closes, as one `Load` serves every later
    // show.
    bool IsAvailable() const override { return _isLoaded && !_showing.Value(); }
    bool IsPlacementCapped(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void Close() override;
    /// The player tapped the film's advertiser.
    void Click();
    void SetApplicationPaused(bool paused) override { _isPaused = paused; }

    const Property<bool>& Showing() const { return _showing; }
    const Property<Seconds>& Watched() const { return _watched; }

private:
    void Advance(const std::string& placement);
    void Post(RewardedVideoEvent event);
    void PostShowFailed(int errorCode, std::string description);

    Command<RewardedVideoReport> _events;
    Property<bool> _showing;
    Property<Seconds> _watched;
    /// The times of each placement's rewards.
    std::map<std::string, std::vector<DateTime>, std::less<>> _rewards;
    std::string _appKey;
    bool _isLoaded = false;
    // Freezes the watched time, but leaves the video showing.
    bool _isPaused = false;
    bool _isDebugging = false;
    // Owns just the frame callback of the running video; posted reports belong to the object
    // itself and outlast its release.
    Owner _playback;
};

} // namespace qd
