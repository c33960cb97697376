#pragma once

#include "app/navigation/core_navigation_model.h"
#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/runtime/timers.h"

namespace qd {

/// The way out of a match. Its pages stay on screen while the dashboard loads, and a second return, from the
/// dashboard, is a trigger that the top-level flow does not permit: it would throw.
class MatchExit : public Owner {
public:
    MatchExit(CoreNavigationModel& navigation, ToastMessageService& toasts)
        : _navigation(navigation), _toasts(toasts) {}

    /// False when the match is already being left.
    bool ReturnToDashboard() {
        if (std::exchange(_isLeaving, true)) return false;
        Leave();
        return true;
    }

    /// For a match that the backend no longer has, as after its restart, which gives back the energy paid for it.
    void AbandonLostMatch(bool wasPaid = false) {
        if (ReturnToDashboard())
            _toasts.ShowNew(Localization::GetTranslation(wasPaid ? "match/game_lost_refunded" : "match/game_lost"));
    }

private:
    Task<> Leave() {
        // The flow drops a trigger while it is still entering the match: asked then, the match would never be left.
        co_await WaitUntil(*this, [this] { return !_navigation.TransitionInProgress.Value(); });
        _navigation.Navigate.Execute(CoreNavigationTrigger::ReturnToDashboard);
    }

    CoreNavigationModel& _navigation;
    ToastMessageService& _toasts;
    bool _isLeaving = false;
};

} // namespace qd
