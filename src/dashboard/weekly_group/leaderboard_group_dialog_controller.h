#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct DashboardNavigationModel;
struct DropRevealModel;
struct GamePreferencesRepository;
struct GeneralPopupModel;
struct HomePageModel;
struct LeaderboardsModel;
struct LevelUpPageModel;
struct PurchaseCompleteTriggerModel;

struct LeaderboardGroupDialogModel : UIDialogModel {
    Command<> OpenLeaderboard;
    /// The screens of later layers that are shown over the dashboard; the news waits for them.
    Property<int> ScreensOver;
};

/// Counts a screen of a later layer in `ScreensOver` while `shown` is true, for as long as `owner` lives.
void CountAsScreenOver(Owner& owner, const Property<bool>& shown, LeaderboardGroupDialogModel& dialog);

/// The screens that the news of a weekly group waits for.
struct ScreensOverTheDashboard {
    LevelUpPageModel& LevelUp;
    GeneralPopupModel& GeneralPopup;
    DropRevealModel& Reveal;
    PurchaseCompleteTriggerModel& PurchaseComplete;
    HomePageModel& Home;
};

/// Announces each new weekly group once on this device.
class LeaderboardGroupDialogController : public Owner {
public:
    LeaderboardGroupDialogController(LeaderboardGroupDialogModel& model, LeaderboardsModel& leaderboards,
                                     DashboardNavigationModel& navigation, GamePreferencesRepository& preferences,
                                     LevelUpPageModel& levelUp, GeneralPopupModel& generalPopup,
                                     DropRevealModel& reveal, PurchaseCompleteTriggerModel& purchaseComplete,
                                     HomePageModel& home)
        : _model(model), _leaderboards(leaderboards), _navigation(navigation), _preferences(preferences),
          _screens{levelUp, generalPopup, reveal, purchaseComplete, home} {}

    void Initialize();

private:
    void HoldBackWhileCovered();
    void Show() { _model.Active.Set(_newsWaiting && !_heldBack); }

    LeaderboardGroupDialogModel& _model;
    LeaderboardsModel& _leaderboards;
    DashboardNavigationModel& _navigation;
    GamePreferencesRepository& _preferences;
    ScreensOverTheDashboard _screens;
    /// A new group that has not been shown to the player yet.
    bool _newsWaiting = false;
    bool _heldBack = false;
};

} // namespace qd
