#pragma once

#include "domain/config/campaign_config.h"
#include "platform/runtime/task.h"

namespace qd {

class IHostedBackend;
class PlayerRewardsService;
class ToastMessageService;
struct PlayerModel;
struct PlayerRewardsModel;

/// Claims the ladder's rewards, and counts those that are reached but not claimed.
class CampaignRewardService : public Owner {
public:
    CampaignRewardService(PlayerModel& player, PlayerRewardsModel& model, const CampaignConfig& config,
                          PlayerRewardsService& rewards, ToastMessageService& toasts, IHostedBackend& backend)
        : _player(player), _model(model), _config(config), _rewards(rewards), _toasts(toasts), _backend(backend) {}

    void Initialize();

    /// True when it was granted. A success shows in the reward history and the balances, a refusal as a toast.
    Task<bool> ClaimCampaignReward(CampaignRewardConfig reward);

private:
    void CountUnclaimedRewards();
    void AddCurrency(const CampaignRewardConfig& reward);

    PlayerModel& _player;
    PlayerRewardsModel& _model;
    const CampaignConfig& _config;
    PlayerRewardsService& _rewards;
    ToastMessageService& _toasts;
    IHostedBackend& _backend;
};

} // namespace qd
