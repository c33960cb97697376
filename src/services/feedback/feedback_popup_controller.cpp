/*
 * Decides whether a game event opens the popup that asks if the player enjoys the game. Initialize
 * waits for the preconditions, takes the configuration and only then listens to events.
 * OnGameEvent compares the event with the configured trigger and then checks statistics, account
 * age and popup history in that order; the first check that fails ends it with a log line.
 */
#include "services/feedback/feedback_popup_controller.h"

#include "domain/preconditions/preconditions.h"
#include "domain/session/user_session_model.h"
#include "foundation/logging/logger.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/records/feedback_popup_history.h"
#include "foundation/time/time_provider.h"
#include "foundation/widgets/general_popup_model.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("FeedbackPopup");

// Lets a check log its reason and return false in one statement.
bool Refuse(std::string_view reason) {
    Log.Info(reason);
    return false;
}

} // namespace

Task<> FeedbackPopupController::Initialize() {
    co_await _preconditions.AllSatisfy().Wait(*this);
    Log.Info("FeedbackPopupController is ready to receive events.");
    // The dereference relies on the wait above, so the two must keep this order.
    _config = *_preconditions.FeedbackPopupConfig.Value();
    Log.Info(_config.Description());
    // Events are judged five seconds after they were raised, against the statistics and history of
    // that later moment.
    _events.NewEvent.Delay(5s).Subscribe(*this, &FeedbackPopupController::OnGameEvent);
}

void FeedbackPopupController::AddLog(std::string_view text) {
    Log.Info(text);
}

void FeedbackPopupController::OnGameEvent(QDEvent event) {
    // Parsed anew for each event, so an unknown trigger name logs its error each time.
    const auto trigger = QDEventExtensions::FromString(_config.EventTrigger);
    if (!trigger)
        return Log.Error("Unable to parse event trigger from FeedbackPopupConfig. This meas that feedback popup will "
                         "never be triggered.");
    if (event != *trigger) return;

    Log.Info("Received trigger event");
    if (!StatisticsAllow()) return Log.Info("PlayerStatsPreconditions were not fulfilled");
    if (!AccountAgeAllows())
        return Log.Info("AccountDateCreation precondition is not fulfilled. Player's account was created before date "
                        "specified in FeedbackPopupConfig. Only accounts created AFTER this date are taken into "
                        "consideration");
    if (!HistoryAllows()) return Log.Info("FeedbackPopupHistory preconditions not fulfilled.");
    Log.Info("Triggering FeedbackPopup");
    _popups.RequestPopup.Execute(GeneralPopupType::AreYouEnjoyingGame);
}

// An empty list allows the popup, and an unknown statistic refuses it. The minimum is inclusive:
// where 10 is asked for, 10 passes and 9 does not.
bool FeedbackPopupController::StatisticsAllow() const {
    return std::ranges::all_of(_config.PlayerStatPreconditions, [this](const PlayerStatPrecondition& precondition) {
        const auto value = _statistics.PlayerStatisticByString(precondition.StatName);
        if (!value)
            Log.Error(
                "Unable to parse player statistic from FeedbackPopupConfig. Player Stat name {}. Check for typos.",
                precondition.StatName);
        return value && *value >= precondition.StatValue;
    });
}

bool FeedbackPopupController::AccountAgeAllows() const {
    // Without a configured date, accounts of any age pass. With one, the account must be strictly
    // newer, and an unknown creation date is logged but still passes.
    if (!_config.DisplayForAccountsCreatedAfter) return true;
    if (_user.PlayFabAccountCreatedAt) return *_user.PlayFabAccountCreatedAt > *_config.DisplayForAccountsCreatedAfter;
    Log.Error("Player's PlayFab account creation date is unavailable");
    return true;
}

bool FeedbackPopupController::HistoryAllows() const {
    const std::string& stored = _preferences.FeedbackPopupHistory.Value();
    // Nothing stored means no popup has been answered or dismissed here yet.
    if (stored.empty()) return true;
    const auto history = FromJsonText<FeedbackPopupHistory>(stored);
    Log.Info(history.Description());

    const auto& dismissals = history.DismissedFeedbackPopups;
    if (history.PlayerFeedbackProvided)
        return Refuse("Player already provided feedback from this device via FeedbackPopup");
    // Has to come before the search for the latest dismissal, as the maximum of an empty range is
    // undefined.
    if (dismissals.empty()) return true;
    // With a maximum of 3, the third dismissal is the one that ends the popups for good.
    if (std::ssize(dismissals) >= _config.MaxNumberOfDismissals)
        return Refuse("Max number of FeedbackPopup occurrences without player providing feedback has been reached.");
    // Measured from the latest dismissal, wherever it stands in the list. With a window of 48
    // hours, one from 47 hours ago refuses and one from exactly 48 hours ago passes.
    if (_time.UtcNow() - std::ranges::max(dismissals) < std::chrono::hours(_config.TimeWindowInHours))
        return Refuse("Not enough time has passed since latest occurence of FeedbackPopup");
    return true;
}

} // namespace qd
