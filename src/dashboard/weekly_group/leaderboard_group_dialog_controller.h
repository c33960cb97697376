#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct DashboardNavigationModel;
struct GamePreferencesRepository;
struct LeaderboardsModel;

struct LeaderboardGroupDialogModel : UIDialogModel {
    Command<> OpenLeaderboard;
};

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
