#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"

#include "dashboard/home/home_page_model.h"
#include "dashboard/level_up/level_up_page_model.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/reveal/drop_reveal_model.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/widgets/general_popup_model.h"

namespace qd {

void CountAsScreenOver(Owner& owner, const Property<bool>& shown, LeaderboardGroupDialogModel& dialog) {
    shown.Subscribe(owner, [&dialog, counted = false](bool visible) mutable {
        if (std::exchange(counted, visible) == visible) return;
        dialog.ScreensOver.Set(dialog.ScreensOver.Value() + (visible ? 1 : -1));
    });
}

void LeaderboardGroupDialogController::Initialize() {
    _model.OpenLeaderboard.Subscribe(*this, [this] {
        _newsWaiting = false;
        _model.Active.Set(false);
        _navigation.Navigate.Execute(DashboardNavigationTrigger::OpenLeaderboard);
    });
    HoldBackWhileCovered();
    _leaderboards.WeeklyGroupId.Subscribe(*this, [this](const std::string& groupId) {
        if (groupId.empty() || groupId == _preferences.LastWeeklyGroupId.Value()) return;
        _newsWaiting = true;
        Show();
        _preferences.LastWeeklyGroupId.Set(groupId);
    });
}

void LeaderboardGroupDialogController::HoldBackWhileCovered() {
    // Two popups would be drawn over each other, and a pack flying in would be hidden. The model stays inactive
    // meanwhile, or the guides would wait for a dialog that nobody sees.
    CombineLatest(_screens.LevelUp.Active, _screens.GeneralPopup.Active, _screens.Reveal.ViewIsVisible,
                  _screens.PurchaseComplete.PurchaseCompleteSceneVisible, _screens.Home.ContainersArriving,
                  _model.ScreensOver)
        .Subscribe(*this, [this](const auto& screens) {
            const auto& [levelUp, generalPopup, reveal, purchaseComplete, arriving, screensOver] = screens;
            _heldBack = levelUp || generalPopup || reveal || purchaseComplete || arriving > 0 || screensOver > 0;
            Show();
        });
    // Closed by the player: the news has been seen.
    _model.Active.Subscribe(*this, [this](bool active) {
        if (!active && !_heldBack) _newsWaiting = false;
    });
}

} // namespace qd
