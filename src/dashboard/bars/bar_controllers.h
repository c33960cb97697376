/*
 * Keeps the models of the currencies, energy and level bars in step with PlayerModel, through
 * subscriptions made in Initialize. Only the energy bar runs a clock.
 */
#pragma once

#include "platform/runtime/owner.h"

namespace qd {

class PlayerService;
struct DashboardNavigationModel;
struct EnergyBarModel;
struct PlayerCurrenciesBarModel;
struct PlayerLevelBarModel;
struct PlayerModel;

class PlayerCurrenciesBarController : public Owner {
public:
    PlayerCurrenciesBarController(PlayerCurrenciesBarModel& model, PlayerModel& player,
                                  DashboardNavigationModel& navigation)
        : _model(model), _player(player), _navigation(navigation) {}

    void Initialize();

private:
    PlayerCurrenciesBarModel& _model;
    PlayerModel& _player;
    DashboardNavigationModel& _navigation;
};

/// Counts down to the next energy point, and grants it on the device without asking the backend.
class EnergyBarController : public Owner {
public:
    EnergyBarController(EnergyBarModel& model, PlayerModel& player, PlayerService& playerService)
        : _model(model), _player(player), _playerService(playerService) {}

    void Initialize();

private:
    void OnEnergyChanged(int energy);
    // Replaces a running countdown. After ResetTimer(359) the first tick, a second later, shows
    // 5:59; the 360th shows 0:00 and takes _secondsLeft to -1, which ends the timer.
    void ResetTimer(int seconds);
    void CountDown();

    EnergyBarModel& _model;
    PlayerModel& _player;
    PlayerService& _playerService;
    // A scope of its own, so that releasing it stops the ticks and leaves the subscriptions to the
    // player in place.
    const std::shared_ptr<Owner> _timer = NewScope();
    /// Negative once the countdown has run out.
    int _secondsLeft = 0;
};

class PlayerLevelBarController : public Owner {
public:
    PlayerLevelBarController(PlayerLevelBarModel& model, PlayerModel& player) : _model(model), _player(player) {}

    void Initialize();

private:
    PlayerLevelBarModel& _model;
    PlayerModel& _player;
};

} // namespace qd
