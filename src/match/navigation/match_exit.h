#pragma once

#include "app/navigation/core_navigation_model.h"

namespace qd {

/// The way out of a match. Its pages stay on screen while the dashboard loads, so asking twice must do no harm.
class MatchExit {
public:
    explicit MatchExit(CoreNavigationModel& navigation) : _navigation(navigation) {}

    /// False when the match is already being left.
    bool ReturnToDashboard() {
        if (std::exchange(_isLeaving, true)) return false;
        _navigation.Navigate.Execute(CoreNavigationTrigger::ReturnToDashboard);
        return true;
    }

private:
    CoreNavigationModel& _navigation;
    bool _isLeaving = false;
};

} // namespace qd
