/*
 * Connects the ads model to the rewarded videos: requests come in through the model and rewards go
 * out through it. Initialize makes the subscriptions, and Tick has to be called repeatedly, since
 * rewards are granted there. The references are not owned and must outlive both classes.
 */
#pragma once

#include "platform/services/ads/rewarded_video.h"
#include "services/ads/ads_model.h"

namespace qd {

class Application;
struct AdsPreconditions;
struct EnvironmentSetupData;

/// Plays the videos that pages ask for, and hands their rewards back.
class AdsService : public Owner {
public:
    AdsService(AdsModel& model, AdsPreconditions& preconditions, IRewardedVideo& video, Application& application,
               const EnvironmentSetupData& environment)
        : _model(model), _preconditions(preconditions), _video(video), _application(application),
          _environment(environment) {}

    void Initialize();
    void Tick();

    bool IsAdCapped(const std::string& placementName) const;

private:
    void Play(const AdRequest& request);
    void OnVideoEvent(const RewardedVideoReport& report);
    Task<> LogAdvertisingIdentifier();

    AdsModel& _model;
    AdsPreconditions& _preconditions;
    IRewardedVideo& _video;
    Application& _application;
    const EnvironmentSetupData& _environment;
    // Empty until the first request; Tick grants nothing then.
    std::optional<AdReward> _requestedReward;
    // Raised by the Rewarded event and lowered by Tick.
    bool _isRewardPending = false;
};

// Holds no state of its own, so each answer reflects the model at that moment.
class AdButtonStateComputer {
public:
    AdButtonStateComputer(const AdsModel& model, const AdsService& service) : _model(model), _service(service) {}

    AdButtonState ComputeFrom(const std::string& placementName) const;

private:
    const AdsModel& _model;
    const AdsService& _service;
};

} // namespace qd
