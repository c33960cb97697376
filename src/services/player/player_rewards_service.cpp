#include "services/player/player_rewards_service.h"

#include "services/inventory/inventory_service.h"
#include "services/player/player_data_creator.h"
#include "services/player/player_records.h"
#include "services/player/player_rewards_model.h"
#include "services/player/player_service.h"
#include "services/store/store_model.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("PlayerRewardsService");

constexpr const char* LoginRewardsStore = "LoginRewards";

} // namespace

Task<> PlayerRewardsService::Initialize() {
    co_await _player.FacebookLoggedIn.WhereTrue().Wait(*this);
    co_await _player.RewardsLoaded.WhereTrue().Wait(*this);
    if (IsClaimed(_rewards.LoginRewardId)) co_return;

    if (!_rewards.LoginReward.Value()) LoadLoginReward();
    ClaimLoginReward(co_await _rewards.LoginReward.Present().Wait(*this));
}

Task<> PlayerRewardsService::LoadLoginReward() {
    const auto items = co_await _backend.GetStoreItems(LoginRewardsStore);
    if (!items) Log.Error("Error while loading rewards: {}", items.error().Report());
    else if (!items->empty()) _rewards.LoginReward.Set(items->front());
}

bool PlayerRewardsService::IsClaimed(const std::string& rewardId) const {
    const auto& history = _player.RewardHistory.Value();
    return std::ranges::find(history, rewardId, &RewardRecord::RewardId) != history.end();
}

ServiceTask<> PlayerRewardsService::MarkRewardAsClaimed(std::string rewardId) {
    Log.Info("Recording new reward claim... ");
    _player.RewardHistory.EditSilently().push_back({std::move(rewardId), Time::LocalNow()});
    _player.RewardHistory.Notify();
    const auto result = co_await UpdatePlayerRecords(
        _backend, _player, {{PlayerDataCreator::RewardsHistoryKey, ToJsonText(_player.RewardHistory.Value())}});
    co_return LogOutcome(Log, result, "Successfully recorded reward to PlayFab",
                         "Failed to record reward to PlayFab. ");
}

Task<> PlayerRewardsService::ClaimLoginReward(StoreItem reward) {
    if (_rewards.ClaimingInProgress.Value()) co_return;
    if (reward.VirtualCurrencyPrices.empty()) co_return Log.Error("The login reward {} has no price", reward.ItemId);

    _rewards.ClaimingInProgress.Set(true);
    const auto items = co_await _backend.PurchaseItem(
        {LoginRewardsStore, reward.ItemId, reward.VirtualCurrencyPrices.begin()->first, 0});
    if (!items) {
        Log.Error("Error while claiming reward: {}", items.error().Report());
        co_return _rewards.ClaimingInProgress.Set(false);
    }

    Log.Debug("Player reward claimed");
    _rewards.ClaimingInProgress.Set(false);
    MarkRewardAsClaimed(_rewards.LoginRewardId);
    _players.RefreshPlayer();
    _inventory.RefreshPlayerInventory();
    _store.PurchaseCompleted.Execute(SuccessfulFacebookLoginRewardPurchase{*items});
}

} // namespace qd
