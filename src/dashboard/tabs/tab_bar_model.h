#pragma once

#include "dashboard/navigation/dashboard_navigation_model.h"

namespace qd {

struct TabBarModel {
    Property<DashboardNavigationPath> CurrentPath;
    Command<DashboardNavigationPath> ChangeOfNavigationPathRequested;
    /// The store holds something free that can be taken now.
    Property<bool> StoreCallToAction;
};

} // namespace qd
