/*
 * Declares the controller that links the campaign page's model to player data and the reward
 * service; Initialize has to run before commands in the model have an effect here.
 */
#pragma once

#include "dashboard_pages/campaign/campaign_page_model.h"

namespace qd {

class CampaignRewardService;
class PlayerRewardsService;
struct DashboardNavigationModel;
struct PlayerModel;

/// Lays the ladder out for the player's fans, and claims one reward at a time.
class CampaignPageController : public Owner {
public:
    CampaignPageController(CampaignPageModel& model, DashboardNavigationModel& navigation, const CampaignConfig& config,
                           PlayerModel& player, const PlayerRewardsService& history, CampaignRewardService& rewards)
        : _model(model), _navigation(navigation), _config(config), _player(player), _history(history),
          _rewards(rewards) {}

    void Initialize();

private:
    void LoadCampaignSteps();
    // The id is taken by value: the coroutine outlives the call that started it, and a reference
    // could dangle after a suspension.
    Task<> HandleClaimReward(std::string rewardId);

    CampaignPageModel& _model;
    DashboardNavigationModel& _navigation;
    // Held by reference and read again for each ladder and claim, so it must outlive the
    // controller.
    const CampaignConfig& _config;
    PlayerModel& _player;
    const PlayerRewardsService& _history;
    CampaignRewardService& _rewards;
};

} // namespace qd
