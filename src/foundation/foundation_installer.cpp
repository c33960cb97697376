/*
 * Registers the foundation's shared objects in the boot container, in three groups: persistence,
 * the overlay and close-button parts, and the remaining UI services. The functions only bind and
 * do not check for one another, so the caller has to run each group whose types it needs.
 */
#include "foundation/foundation_installer.h"

#include "foundation/dialogs/backend_error_handler.h"
#include "foundation/dialogs/dialog_window_service.h"
#include "foundation/guide/guide_target_manager.h"
#include "foundation/navigation/transition_overlay_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/presenters/close_button_controllers.h"
#include "foundation/sound/haptic_feedback_manager.h"
#include "foundation/toasts/toast_message_service.h"
#include "foundation/widgets/general_popup_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/engine/application.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/screen_sleep.h"
#include "platform/runtime/container.h"
#include "platform/runtime/message_broker.h"
#include "platform/services/time/network_time.h"

namespace qd {

void InstallPersistence(Container& boot) {
    // Names the interface beside the concrete class, unlike the other bindings here, so the
    // storage can be asked for without naming its implementation.
    boot.Bind<DeviceKeyValuePreferencesRepository, IPreferencesRepository>();
    boot.Bind<GamePreferencesRepository>();
}

void InstallCommonUiComponents(Container& boot) {
    boot.Bind<OverlayLoadingModel>();
    // The checkout sheet adds itself to this model's listeners while an offer is open.
    boot.Bind<CloseButtonModel>();
    boot.Bind<CloseButtonController>();
    boot.Bind<BackButtonController>();
}

void InstallCommonUi(Container& boot) {
    boot.Bind<Mixer>();
    boot.Bind<AudioOutput>();
    boot.Bind<SoundSystem>();
    boot.Bind<HapticFeedbackManager>();
    boot.Bind<ScreenSleep>();

    boot.Bind<ToastMessageService>();
    boot.Bind<DialogWindowService>();
    // Its constructor needs the DialogWindowService bound above and an Application, which none of
    // these functions binds.
    boot.Bind<BackendErrorHandler>();

    boot.Bind<TransitionOverlayModel>();
    boot.Bind<GeneralPopupModel>();
    boot.Bind<GuideTargetManager>();
    boot.Bind<MessageBroker>();
}

} // namespace qd
