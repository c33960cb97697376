#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct DashboardNavigationModel;
struct GamePreferencesRepository;
struct LeaderboardsModel;

struct LeaderboardGroupDialogModel : UIDialogModel {
    Command<> OpenLeaderboard;
    /// The screens of later layers that are shown over the dashboard; the news waits for them.
    Property<int> ScreensOver;
};

/// Counts a screen of a later layer in `ScreensOver` while `shown` is true, for as long as `owner` lives.
void CountAsScreenOver(Owner& owner, const Property<bool>& shown, LeaderboardGroupDialogModel& dialog);

/// Announces each new weekly group once on this device.
class LeaderboardGroupDialogController : public Owner {
public:
    LeaderboardGroupDialogController(LeaderboardGroupDialogModel& model, LeaderboardsModel& leaderboards,
                                     DashboardNavigationModel& navigation, GamePreferencesRepository& preferences)
        : _model(model), _leaderboards(leaderboards), _navigation(navigation), _preferences(preferences) {}

    void Initialize();

private:
    LeaderboardGroupDialogModel& _model;
    LeaderboardsModel& _leaderboards;
    DashboardNavigationModel& _navigation;
    GamePreferencesRepository& _preferences;
};

} // namespace qd
