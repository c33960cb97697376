/*
 * Turns gained experience into levels through the backend and fills the page model that shows the
 * rewards. A change of experience, or the closing of the page, starts a check; if the threshold is
 * reached, the backend is asked, its rewards are stored, a card reward is looked up, and only then
 * is the page opened. The page model's Active flag and _levelUpInProgress together hold back
 * further checks, so surplus experience is worked off one level after another.
 */
#include "dashboard/level_up/level_up_page_controller.h"

#include "backend/hosted/play_fab_service.h"
#include "domain/backend/backend_clients.h"
#include "domain/cards/card_configurations.h"
#include "domain/player/player_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/logging/logger.h"
#include "services/inventory/inventory_service.h"
#include "services/player/level_xp_range_configuration.h"
#include "services/player/player_service.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("LevelUpPageController");

} // namespace

void LevelUpPageController::Initialize() {
    _player.Experience.Subscribe(*this, &LevelUpPageController::OnPlayerExperienceChanged);
    // Closing the page repeats the check with the experience that is left, so a gain worth two
    // levels shows a second page without waiting for another gain.
    _model.Active.WhereEquals(false).Subscribe(*this,
                                               [this] { OnPlayerExperienceChanged(_player.Experience.Value()); });
}

void LevelUpPageController::OnPlayerExperienceChanged(int experience) {
    if (_model.Active.Value()) return;
    const int required = LevelXpRangeConfiguration::CalculateMaxXpForLevel(_player.Level.Value());
    // The first condition keeps a player with no experience from levelling up should the threshold
    // be 0.
    if (experience >= 1 && experience >= required) ProcessLevelUp(required);
}

Task<> LevelUpPageController::ProcessLevelUp(int requiredExperience) {
    // Experience can change again while the backend is being asked; the exchange lets the first
    // call through and ends later ones until the answer is in.
    if (std::exchange(_levelUpInProgress, true)) co_return;
    const int nextLevel = _player.Level.Value() + 1;
    const auto rewards = co_await _backend.LevelUp(nextLevel, _player.Fans.Value());
    // Cleared as soon as the backend answers, also while a bundle is still being read.
    _levelUpInProgress = false;
    // On failure the level and experience stay as they were, so the next change of experience
    // tries again.
    if (!rewards) co_return Log.Error("Error while trying to level up: {}", rewards.error().Message);
    TakeRewards(*rewards, nextLevel);
    if (!rewards->ItemInstanceId.empty()) co_await ProcessItemReward(rewards->ItemInstanceId);
    // Shown also without a known card: else the level that the backend granted would never be taken on, and every
    // later gain of experience would ask again for a level that it refuses.
    ShowLevelUpPage(requiredExperience);
}

void LevelUpPageController::TakeRewards(const LevelUpRewards& rewards, int nextLevel) {
    _model.EnergyRefill.Set(rewards.EnergyRefill);
    _model.SoftCurrencyReward.Set(rewards.CoinsReward);
    _model.NextLevel.Set(nextLevel);
    // Cleared first, since a level without a card would otherwise still show the card of the level
    // before.
    _model.ItemRewardId.Set(std::nullopt);
    _model.ItemRewardCount.Set(std::nullopt);
    if (rewards.CoinsReward > 0)
        _analytics.SendCurrencyEvent(AnalyticsResourceFlowType::Source, Currency::GlintCoins,
                                     static_cast<float>(rewards.CoinsReward), "LevelUp");
    if (!rewards.ItemIdReward.empty())
        _analytics.SendCardEvent(AnalyticsResourceFlowType::Source, rewards.ItemIdReward, 1, "LevelUp");
}

// Taken by value because the coroutine suspends and needs its own copy of the id afterwards.
Task<> LevelUpPageController::ProcessItemReward(std::string itemInstanceId) {
    _inventory.RefreshPlayerInventory();
    const auto contents = co_await _hosted.GetBundleContent(itemInstanceId);
    if (!contents) co_return Log.Error(contents.error());
    if (contents->empty()) co_return;
    if (const auto* const card = _cards.GameCardConfigurationByPlayFabId(contents->front())) {
        _model.ItemRewardId.Set(card->CardId);
        // Counts the copies of the first item only: contents of A, A, B give card A with a count
        // of 2.
        _model.ItemRewardCount.Set(static_cast<int>(std::ranges::count(*contents, contents->front())));
    }
}

void LevelUpPageController::ShowLevelUpPage(int requiredExperience) {
    // Active must come before the two player values: setting Experience calls
    // OnPlayerExperienceChanged, which returns early only while the page is active.
    _model.Active.Set(true);
    _player.Level.Set(_model.NextLevel.Value());
    // Subtracts from the current value, not from the one that started the request, so experience
    // gained meanwhile is kept: 130 with 100 required leaves 30.
    _player.Experience.Set(_player.Experience.Value() - requiredExperience);
    After(*this, 0.5s, [this] {
        _players.RefreshPlayer();
        _inventory.RefreshPlayerInventory();
    });
}

} // namespace qd
