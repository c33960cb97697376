#include "app/boot/game_boot_controller.h"

#include "app/debug/debug_panel_initializer.h"
#include "app/environment/environment_setup_data.h"
#include "app/languages/languages_controller.h"
#include "domain/player/player_statistics.h"
#include "domain/session/user_session_model.h"
#include "foundation/build_info/build_meta_data.h"
#include "foundation/config/remote_config_model.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/runtime/console.h"
#include "platform/runtime/timers.h"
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
    _model.RetryNow.Where([this](Unit) { return !_attempting && !_model.GamingServicesInitialized.Value(); })
        .Subscribe(*this, [this] {
            // The panel goes while the attempt runs, so that the press is answered; a failure brings it back.
            _model.ServerUnreachable.Set(false);
            InitializeGamingServices();
        });
    if (AreDebugFeaturesAllowed(_purpose)) _debugPanel.Init();
    UseDeviceLanguage();
    AfterFrames(*this, 10, [this] { _statistics.SessionsStarted.Set(_statistics.SessionsStarted.Value() + 1); });
}

Task<> GameBootController::InitializeGamingServices() {
    _retryTimer.Release();
    _attempting = true;
    const auto started = co_await StartGamingServices();
    _attempting = false;
    // A toast alone, gone in 3 s, left the player before a loading screen that never said why it did not end.
    _model.ServerUnreachable.Set(!started && _gamingServices.State() == GamingServicesState::Uninitialized);
    if (!started) {
        const std::string error = fmt::format("Gaming services failed to initialize: {}", started.error());
        if (_gamingServices.State() == GamingServicesState::Uninitialized) {
            _toasts.ShowNew("No internet connection. Retrying in 5 seconds.");
            After(_retryTimer, 5s, [this] { InitializeGamingServices(); });
            // As an exception it would end the game with a crash report, where the game only waits for a connection.
            Log.Error(error);
        } else Console::Write(LogType::Exception, error);
    }
    if (_model.GamingServicesInitialized.Value()) InitializeAnalytics();
}

Task<std::expected<void, std::string>> GameBootController::StartGamingServices() {
    const std::string environment = _purpose == EnvironmentPurpose::Production ? "production" : "development";
    if (const auto initialized = co_await _gamingServices.Initialize(environment); !initialized) co_return initialized;
    Log.Debug("Gaming services state: {}", _gamingServices.State());
    if (!_gamingServices.IsSignedIn()) {
        Log.Debug("Signing in to the {} gaming services anonymously", environment);
        if (const auto signedIn = co_await _gamingServices.SignInAnonymously(); !signedIn) co_return signedIn;
    }
    Log.Debug("Gaming Services Initialized");
    _remoteConfig.Initialize.Execute();
    _model.GamingServicesInitialized.Set(true);
    co_return {};
}

Task<> GameBootController::InitializeAnalytics() {
    Log.Debug("Check for Analytics Consents");
    // Asking is what lets the services begin to collect; the game asks the player for none of the consents named.
    // As an exception it would end the game with a crash report over a check that nothing waits for.
    if (const auto consents = co_await _gamingServices.CheckForRequiredConsents(); !consents)
        Log.Error("The analytics consent check failed: {}", consents.error());
}

} // namespace qd
