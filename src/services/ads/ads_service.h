#pragma once

#include "foundation/presenters/close_button_model.h"
#include "platform/services/ads/rewarded_video.h"
#include "services/ads/ads_model.h"

namespace qd {

class Application;
struct AdsPreconditions;
struct EnvironmentSetupData;

/// Plays the videos that pages ask for, and hands their rewards back.
class AdsService : public Owner, private ICloseButtonListener {
public:
    AdsService(AdsModel& model, AdsPreconditions& preconditions, IRewardedVideo& video, CloseButtonModel& closeButton,
               Application& application, const EnvironmentSetupData& environment)
        : _model(model), _preconditions(preconditions), _video(video), _closeButton(closeButton),
          _application(application), _environment(environment) {}

    void Initialize();
    void Tick();
    void Dispose() { _closeButton.Listeners.Remove(this); }

    bool IsAdCapped(const std::string& placementName) const;

private:
    /// The back key ends the video, not the page under it.
    void Close() override { _video.Close(); }
    void Play(const AdRequest& request);
    void OnVideoEvent(RewardedVideoEvent event);
    Task<> LogAdvertisingIdentifier();

    AdsModel& _model;
    AdsPreconditions& _preconditions;
    IRewardedVideo& _video;
    CloseButtonModel& _closeButton;
    Application& _application;
    const EnvironmentSetupData& _environment;
    std::optional<AdReward> _requestedReward;
    bool _isRewardPending = false;
};

class AdButtonStateComputer {
public:
    AdButtonStateComputer(const AdsModel& model, const AdsService& service) : _model(model), _service(service) {}

    AdButtonState ComputeFrom(const std::string& placementName) const;

private:
    const AdsModel& _model;
    const AdsService& _service;
};

} // namespace qd
