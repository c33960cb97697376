#pragma once

#include <string>

#include "platform/runtime/observable.h"

namespace qd {

enum class RewardedVideoEvent {
    InitializationCompleted,
    Ready,
    Available,
    Unavailable,
    Opened,
    Rewarded,
    Closed,
    ShowFailed,
    Clicked
};

/// One of the service's reports. A failed show says why.
struct RewardedVideoReport {
    RewardedVideoEvent Event;
    int ErrorCode = 0;
    std::string ErrorDescription;
};

/// Videos that the player may watch for a reward. A placement names the spot of the game that offers one.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;

    virtual Observable<RewardedVideoReport> Events() const = 0;

    /// Writes to the console whether the service is set up to play its placements.
    virtual void ValidateIntegration() const = 0;
    /// Has the service write each of its own steps to the console.
    virtual void SetAdaptersDebug(bool enabled) = 0;
    /// Starts the service for the application that the key names; `InitializationCompleted` follows. Nothing
    /// loads before.
    virtual void Init(const std::string& appKey) = 0;

    /// Loads the first video; the next ones follow by themselves.
    virtual void Load() = 0;
    virtual bool IsAvailable() const = 0;
    /// Whether the placement has paid out as often as it may for now.
    virtual bool IsPlacementCapped(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
    /// Ends the video early, without a reward.
    virtual void Close() = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
};

} // namespace qd
