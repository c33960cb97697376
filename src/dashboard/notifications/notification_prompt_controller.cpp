/*
 * Decides when to ask the player for notifications and handles the consent. Changes of the
 * statistics or of the remote switch trigger a check, which requests the popup; accepting there
 * leads to EnableNotifications.
 */
#include "dashboard/notifications/notification_prompt_controller.h"

#include "dashboard/notifications/notification_service.h"
#include "domain/player/player_statistics.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/widgets/general_popup_model.h"

namespace qd {

void NotificationPromptController::Initialize() {
    // Nothing is observed during the first ten frames, so no check from here can open the popup in
    // that time.
    AfterFrames(*this, 10, [this] {
        _statistics.PlayerStatisticUpdated.Subscribe(*this, &NotificationPromptController::CheckPermissions);
        _popups.EnableNotificationsRequested.Subscribe(*this, &NotificationPromptController::EnableNotifications);
        _model.PromptEnabled.Subscribe(*this, &NotificationPromptController::CheckPermissions);
    });
}

void NotificationPromptController::CheckPermissions() {
    if (_model.PromptShown || _popups.Active.Value() || _service.ArePermissionsGranted() || !MeetsPromptCriteria())
        return;
    // The flag lives in the model, which outlasts the dashboard, so returning from a match does
    // not bring the prompt up again. A check blocked by another popup leaves it unset, and a later
    // update can still ask.
    _model.PromptShown = true;
    _popups.RequestPopup.Execute(GeneralPopupType::GetNotifications);
}

bool NotificationPromptController::MeetsPromptCriteria() const {
    const auto& least = _model.PermissionPromptSetting;
    // Every minimum is inclusive and all must hold: with a minimum of 3 matches, the third is
    // enough. Without a received prompt setting the answer is false.
    return _model.PromptEnabled.Value() && least && _statistics.MatchesPlayed.Value() >= least->MinMatchesPlayed &&
           _statistics.SessionsStarted.Value() >= least->MinSessionsStarted &&
           _statistics.PacksOpened.Value() >= least->MinPacksOpened && !_preferences.NotificationsEnabled.Value();
}

void NotificationPromptController::EnableNotifications() {
    _service.RequestPermissions();
    // Stored whatever the device answers, and from then on MeetsPromptCriteria is false.
    _preferences.NotificationsEnabled.Set(true);
    _popups.Active.Set(false);
}

} // namespace qd
