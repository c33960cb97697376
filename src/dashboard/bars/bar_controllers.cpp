#include "dashboard/bars/bar_controllers.h"

#include "dashboard/bars/currencies_bar_model.h"
#include "dashboard/bars/progress_bar_models.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "domain/player/player_model.h"
#include "services/player/level_xp_range_configuration.h"
#include "services/player/player_service.h"

namespace qd {
namespace {

constexpr int EnergyCapacity = 100;
/// With the second before the first tick, a point takes six minutes.
constexpr int RechargeCountdown = 359;

} // namespace

void PlayerCurrenciesBarController::Initialize() {
    _player.GlintCoins.Subscribe(*this, [this](int coins) { _model.GlintCoins.Set(coins); });
    _player.Gems.Subscribe(*this, [this](int gems) { _model.GlintGems.Set(gems); });
    _player.Energy.Subscribe(*this, [this](int energy) { _model.Energy.Set(energy); });
    // The store page's reset, which may come after the player has left it, would pull the player back there.
    _model.QueuedStoreCategoryScroll.Skip(1).WhereTrue().Subscribe(
        *this, [this] { _navigation.Navigate.Execute(DashboardNavigationTrigger::OpenStore); });
}

void EnergyBarController::Initialize() {
    _model.EnergyCapacity.Set(EnergyCapacity);
    _player.NextEnergyRechargeInSeconds.Subscribe(*this, &EnergyBarController::ResetTimer);
    _player.Energy.Subscribe(*this, &EnergyBarController::OnEnergyChanged);
}

void EnergyBarController::OnEnergyChanged(int energy) {
    const bool wasFull = _model.CurrentEnergy.Value() >= EnergyCapacity;
    _model.CurrentEnergy.Set(energy);
    _model.DisplaysCountdown.Set(energy < EnergyCapacity);
    if (energy < EnergyCapacity && (wasFull || _secondsLeft < 0)) ResetTimer(RechargeCountdown);
}

void EnergyBarController::ResetTimer(int seconds) {
    _timer->Release();
    _secondsLeft = seconds;
    Every(*_timer, 1s, [this] { CountDown(); });
}

void EnergyBarController::CountDown() {
    // A duration past its end is written without its sign.
    const int shown = std::abs(_secondsLeft);
    _model.TimerText.Set(fmt::format("{}:{:02}", shown / 60, shown % 60));
    if (--_secondsLeft >= 0) return;
    // It starts again whenever the energy is, or falls, short of the capacity.
    _timer->Release();
    if (_player.Energy.Value() < EnergyCapacity) _playerService.IncreasePlayerEnergyLocally();
}

void PlayerLevelBarController::Initialize() {
    CombineLatest(_player.Experience, _player.Level).Subscribe(*this, [this](int experience, int level) {
        _model.MaxXpForLevel.Set(LevelXpRangeConfiguration::CalculateMaxXpForLevel(level));
        _model.CurrentXp.Set(experience);
        _model.Level.Set(level);
    });
}

} // namespace qd
