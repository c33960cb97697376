#pragma once

#include "dashboard/navigation/dashboard_navigation_model.h"

namespace qd {

struct TabBarModel {
    Property<bool> Active{true};
    Property<DashboardNavigationPath> CurrentPath;
    Command<DashboardNavigationPath> ChangeOfNavigationPathRequested;
    /// The store holds something free that can be taken now.
    Property<bool> StoreCallToAction;
    /// Nothing sets these.
    Property<bool> LeaderboardsCallToAction;
    Property<bool> HomeCallToAction;
    Property<bool> MyCardsCallToAction;
};

} // namespace qd
