#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "foundation/preferences/game_preferences_repository.h"

namespace qd {

void CountAsScreenOver(Owner& owner, const Property<bool>& shown, LeaderboardGroupDialogModel& dialog) {
    shown.Subscribe(owner, [&dialog, counted = false](bool visible) mutable {
        if (std::exchange(counted, visible) == visible) return;
        dialog.ScreensOver.Set(dialog.ScreensOver.Value() + (visible ? 1 : -1));
    });
}

void LeaderboardGroupDialogController::Initialize() {
    _model.OpenLeaderboard.Subscribe(*this, [this] {
        _model.Active.Set(false);
        _navigation.Navigate.Execute(DashboardNavigationTrigger::OpenLeaderboard);
    });
    _leaderboards.WeeklyGroupId.Subscribe(*this, [this](const std::string& groupId) {
        if (groupId.empty() || groupId == _preferences.LastWeeklyGroupId.Value()) return;
        _model.Active.Set(true);
        _preferences.LastWeeklyGroupId.Set(groupId);
    });
}

} // namespace qd
