#pragma once

#include "foundation/navigation/navigation_model.h"

namespace qd {

enum class CoreNavigationPath { Boot, Login, Dashboard, OnlineMatch, OfflineMatch, EventMatch, TutorialMatch };

enum class CoreNavigationTrigger {
    LoginPageRequested,
    LoggedIn,
    LoggedOut,
    StartOnlineMatch,
    StartOfflineMatch,
    ReturnToDashboard,
    StartTutorialMatch,
    StartEventMatch
};

struct CoreNavigationModel : NavigationModel<CoreNavigationPath, CoreNavigationTrigger> {
    /// Asks the dashboard for its entrance animation; the dashboard sets it back.
    Property<bool> AnimateTransitionToDashboard;
};

} // namespace qd
