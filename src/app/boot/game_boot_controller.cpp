#include "app/boot/game_boot_controller.h"

#include "app/debug/debug_panel_initializer.h"
#include "app/environment/environment_setup_data.h"
#include "app/languages/languages_controller.h"
#include "domain/player/player_statistics.h"
#include "domain/session/user_session_model.h"
#include "foundation/build_info/build_meta_data.h"
#include "foundation/config/remote_config_model.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/services/gaming/gaming_services.h"
#include "platform/services/reports/report_folder.h"

namespace qd {

GameBootController::GameBootController(const EnvironmentPurpose& purpose, PlayerStatistics& statistics,
                                       GameBootModel& model, DebugPanelInitializer& debugPanel,
                                       ToastMessageService& toasts, RemoteConfigModel& remoteConfig,
                                       IGamingServices& gamingServices, IBugReportService& reports)
    : _purpose(purpose), _statistics(statistics), _model(model), _debugPanel(debugPanel), _toasts(toasts),
      _remoteConfig(remoteConfig), _gamingServices(gamingServices), _reports(reports) {}

void GameBootController::Initialize() {
    _reports.SetMetadata("game_version", BuildMetaData::Instance().FullVersionText());
    _reports.SetMetadata("environment", ToString(_purpose));
    InitializeGamingServices();
    if (AreDebugFeaturesAllowed(_purpose)) _debugPanel.Init();
    UseDeviceLanguage();
    AfterFrames(*this, 10, [this] { _statistics.SessionsStarted.Set(_statistics.SessionsStarted.Value() + 1); });
}

Task<> GameBootController::InitializeGamingServices() {
    const std::string environment = _purpose == EnvironmentPurpose::Production ? "production" : "development";
    while (!_gamingServices.IsSignedIn()) {
        Log.Debug("Signing in to the {} gaming services", environment);
        const auto signedIn = co_await _gamingServices.SignInAnonymously(environment);
        if (signedIn) break;
        _toasts.ShowNew("No internet connection. Retrying in 5 seconds.");
        Log.Error("Gaming services failed to initialize: {}", signedIn.error());
        co_await Delay(5s);
    }
    Log.Debug("Gaming Services Initialized");
    _remoteConfig.Initialize.Execute();
    _model.GamingServicesInitialized.Set(true);

    Log.Debug("Check for Analytics Consents");
    // Asking is what lets the services begin to collect; the game asks the player for none of the consents named.
    if (const auto consents = co_await _gamingServices.CheckForRequiredConsents(); !consents)
        Log.Warn("The analytics consent check failed: {}", consents.error());
}

} // namespace qd
