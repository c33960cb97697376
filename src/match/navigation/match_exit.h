#pragma once

#include "app/navigation/core_navigation_model.h"
#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"

namespace qd {

/// The way out of a match. Its pages stay on screen while the dashboard loads, so asking twice must do no harm.
class MatchExit {
public:
    MatchExit(CoreNavigationModel& navigation, ToastMessageService& toasts)
        : _navigation(navigation), _toasts(toasts) {}

    /// False when the match is already being left.
    bool ReturnToDashboard() {
        if (std::exchange(_isLeaving, true)) return false;
        _navigation.Navigate.Execute(CoreNavigationTrigger::ReturnToDashboard);
        return true;
    }

    /// For a match that the backend no longer has, as after its restart, which gives back the energy paid for it.
    void AbandonLostMatch(bool wasPaid = false) {
        if (ReturnToDashboard())
            _toasts.ShowNew(Localization::GetTranslation(wasPaid ? "match/game_lost_refunded" : "match/game_lost"));
    }

private:
    CoreNavigationModel& _navigation;
    ToastMessageService& _toasts;
    bool _isLeaving = false;
};

} // namespace qd
