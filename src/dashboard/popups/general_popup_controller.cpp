/*
 * Carries out what is asked of the general popup through its model. A request chooses the kind and
 * opens the popup, and the button commands lead on to navigation, the teams model or the feedback
 * record. Feedback goes both to analytics and into a history stored as JSON text in the
 * preferences.
 */
#include "dashboard/popups/general_popup_controller.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "domain/teams/teams_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/records/feedback_popup_history.h"
#include "foundation/time/time_provider.h"
#include "foundation/widgets/general_popup_model.h"
#include "services/feedback/feedback_popup_controller.h"

namespace qd {

void GeneralPopupController::Initialize() {
    _model.RequestPopup.Subscribe(*this, [this](GeneralPopupType kind) {
        // The kind is set before the popup becomes active, so opening it does not first show the
        // previous kind.
        _model.PopupType.ForceSet(kind);
        _model.Active.Set(true);
    });
    // Makes one handler for each trigger. The trigger is captured by value because the handler
    // outlives this call, and the popup closes before navigation begins.
    const auto leaveBy = [this](DashboardNavigationTrigger trigger) {
        return [this, trigger] {
            _model.Active.Set(false);
            _navigation.Navigate.Execute(trigger);
        };
    };
    _model.GoToCardsRequested.Subscribe(*this, leaveBy(DashboardNavigationTrigger::OpenMyCards));
    _model.GoToStoreRequested.Subscribe(*this, leaveBy(DashboardNavigationTrigger::OpenStore));
    _model.HighestOverallRequested.Subscribe(*this, [this] { _teams.RequestHighestOverall.Execute(); });
    FollowFeedback();
}

void GeneralPopupController::FollowFeedback() {
    _model.FeedbackPopupDismissed.Subscribe(*this, [this] {
        _analytics.SendAppReviewDismissed();
        Record(Feedback::Dismissed, "Player dismissed FeedbackPopup");
    });
    _model.FeedbackNegativeSendEmail.Subscribe(*this, [this] {
        _analytics.SendAppReviewSendEmail();
        Record(Feedback::Provided, "Player provided NEGATIVE feedback via FeedbackPopup (Send email).");
    });
    _model.FeedbackPositiveAppReviewRedirect.Subscribe(*this, [this] {
        _analytics.SendAppReviewAppStoreRedirect();
        Record(Feedback::Provided, "Player provided POSITIVE feedback via FeedbackPopup (AppReview redirect).");
    });
}

void GeneralPopupController::Record(Feedback feedback, std::string_view logLine) {
    FeedbackPopupController::AddLog(logLine);
    // The whole history is read, changed and written back, which keeps the earlier entries.
    auto history = FromJsonText<FeedbackPopupHistory>(_preferences.FeedbackPopupHistory.Value());
    // Given feedback sets a flag, so repeating it changes nothing, while dismissals pile up: three
    // of them leave three times in the list.
    if (feedback == Feedback::Provided) history.PlayerFeedbackProvided = true;
    else history.DismissedFeedbackPopups.push_back(_time.UtcNow());
    _preferences.FeedbackPopupHistory.Set(ToJsonText(history));
}

} // namespace qd
