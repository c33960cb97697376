/*
 * Declares the controller that watches the player's experience and drives the level-up page. It
 * keeps only references to its collaborators, which therefore have to outlive it, and does nothing
 * until Initialize has subscribed it.
 */
#pragma once

#include "dashboard/level_up/level_up_page_model.h"

namespace qd {

class IAnalytics;
class InventoryService;
class IPlayerBackendClient;
class PlayerService;
class PlayFabService;
struct CardConfigurations;
struct LevelUpRewards;
struct PlayerModel;

/// Raises the level whenever the experience is enough, one page at a time.
class LevelUpPageController : public Owner {
public:
    LevelUpPageController(LevelUpPageModel& model, PlayerModel& player, IPlayerBackendClient& backend,
                          PlayerService& players, InventoryService& inventory, PlayFabService& hosted,
                          const CardConfigurations& cards, IAnalytics& analytics)
        : _model(model), _player(player), _backend(backend), _players(players), _inventory(inventory), _hosted(hosted),
          _cards(cards), _analytics(analytics) {}

    void Initialize();

private:
    void OnPlayerExperienceChanged(int experience);
    // The threshold is handed along from the check, because it belongs to the old level and is
    // subtracted only after the level has been raised.
    Task<> ProcessLevelUp(int requiredExperience);
    void TakeRewards(const LevelUpRewards& rewards, int nextLevel);
    Task<> ProcessItemReward(std::string itemInstanceId);
    void ShowLevelUpPage(int requiredExperience);

    LevelUpPageModel& _model;
    PlayerModel& _player;
    IPlayerBackendClient& _backend;
    PlayerService& _players;
    InventoryService& _inventory;
    PlayFabService& _hosted;
    const CardConfigurations& _cards;
    IAnalytics& _analytics;
    // True from the request until the backend's answer, whether that is a success or an error.
    bool _levelUpInProgress = false;
};

} // namespace qd
