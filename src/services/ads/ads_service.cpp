/*
 * Plays rewarded videos on request and grants the reward once the video has reported it and the
 * application is not paused. Play remembers the reward and shows the video, OnVideoEvent only
 * raises a flag, and Tick pays out on a later call. AdButtonStateComputer combines the model's
 * loaded flag with the placement's cap to tell whether a button can offer a video.
 */
#include "services/ads/ads_service.h"

#include "app/environment/environment_setup_data.h"
#include "domain/preconditions/preconditions.h"
#include "foundation/logging/logger.h"
#include "platform/engine/application.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("Ads");

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

std::string EventLine(const RewardedVideoReport& report) {
    switch (report.Event) {
        using enum RewardedVideoEvent;
    case InitializationCompleted: return "ads initialization completed event";
    case Ready: return "ad ready event ";
    case Available: return "Add available event";
    case Unavailable: return "rewarded video unavailable event";
    case ShowFailed:
        return fmt::format("rewarded video show failed event: error code {}, {}", report.ErrorCode,
                           report.ErrorDescription);
    // Opened, Closed, Rewarded and Clicked end up here and are told apart by the formatted event.
    default: return fmt::format("rewarded video {} event", report.Event);
    }
}

} // namespace

void AdsService::Initialize() {
    // Subscribed before Init, so that events raised while it runs are heard.
    _video.Events().Subscribe(*this, &AdsService::OnVideoEvent);
    // The first value delivered is skipped, so only later changes are passed on.
    _application.Paused.Skip(1).Subscribe(*this, [this](bool paused) {
        Log.Debug("on pause {}", paused);
        _video.SetApplicationPaused(paused);
    });

    _video.ValidateIntegration();
    if (IsDebugBuild) _video.SetAdaptersDebug(true);
#ifdef Q_OS_IOS
    _video.Init(_environment.AdsAppKeyIos);
#else
    _video.Init(_environment.AdsAppKey);
#endif
    Log.Info("Ads service Start");
    // Not awaited: loading a video does not depend on the identifier.
    LogAdvertisingIdentifier();
    // First limits this to a single Load, however often the preconditions report.
    _preconditions.AllSatisfy().First().Subscribe(*this, [this] {
        Log.Info("Loading new Ad...");
        _video.Load();
    });
    _model.RequestAd.Subscribe(*this, &AdsService::Play);
}

void AdsService::Tick() {
    // While paused the flag stays up, so the reward is granted by the first Tick after the return.
    if (!_isRewardPending || _application.Paused.Value()) return;
    // Lowered before the grant, so one Rewarded event pays once even if a handler leads back here.
    _isRewardPending = false;
    if (_requestedReward) _model.GrantPlayerReward.Execute(*_requestedReward);
}

Task<> AdsService::LogAdvertisingIdentifier() {
    // The identifier itself stays out of the log.
    const AdvertisingIdentifier identifier = co_await _application.RequestAdvertisingIdentifier();
    Log.Debug("advertising identifier: tracking enabled {}, error '{}'", identifier.TrackingEnabled, identifier.Error);
}

bool AdsService::IsAdCapped(const std::string& placementName) const {
    const bool isCapped = _video.IsPlacementCapped(placementName);
    Log.Debug("is ad capped for placement {} {}", placementName, isCapped);
    return isCapped;
}

void AdsService::Play(const AdRequest& request) {
    // One reward is held at a time, and a new request replaces it.
    _requestedReward = request.AdReward;
    if (_video.IsAvailable()) _video.Show(request.PlacementId);
    else Log.Warn("Rewarded ad is not available");
}

void AdsService::OnVideoEvent(const RewardedVideoReport& report) {
    Log.Debug(EventLine(report));
    switch (report.Event) {
        using enum RewardedVideoEvent;
    case Ready:
    case Available: _model.AdLoaded.Set(true); break;
    case Rewarded: _isRewardPending = true; break;
    case Opened:
    case Closed:
    case InitializationCompleted:
    case Unavailable:
    case ShowFailed:
    case Clicked: break;
    }
}

AdButtonState AdButtonStateComputer::ComputeFrom(const std::string& placementName) const {
    // The cap is asked for only once a video has loaded, which also keeps its log line out until
    // then.
    const bool isAvailable = _model.AdLoaded.Value() && !_service.IsAdCapped(placementName);
    return isAvailable ? AdButtonState::AdAvailable : AdButtonState::NoAdAvailable;
}

} // namespace qd
