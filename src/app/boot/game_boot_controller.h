/*
 * Declares the controller that starts a run: it connects to the gaming services, retries while
 * they are out of reach, and then runs the consent check. Initialize begins the first attempt;
 * later ones come from the timer or the player's retry command.
 */
#pragma once

#include <expected>

#include "foundation/logging/logger.h"
#include "foundation/records/enums.h"
#include "platform/runtime/task.h"

namespace qd {

class DebugPanelInitializer;
class IBugReportService;
class IGamingServices;
class PlayerStatistics;
class ToastMessageService;
struct GameBootModel;
struct RemoteConfigModel;

/// The first steps of a run. Sign-in waits until it has reached the gaming services.
class GameBootController : public Owner {
public:
    GameBootController(const EnvironmentPurpose& purpose, PlayerStatistics& statistics, GameBootModel& model,
                       DebugPanelInitializer& debugPanel, ToastMessageService& toasts, RemoteConfigModel& remoteConfig,
                       IGamingServices& gamingServices, IBugReportService& reports);

    void Initialize();

private:
    Task<> InitializeGamingServices();
    Task<std::expected<void, std::string>> StartGamingServices();
    Task<> InitializeAnalytics();

    const Logger Log = Logging::GetLog("GameBootController");
    const EnvironmentPurpose _purpose;
    PlayerStatistics& _statistics;
    GameBootModel& _model;
    DebugPanelInitializer& _debugPanel;
    ToastMessageService& _toasts;
    RemoteConfigModel& _remoteConfig;
    IGamingServices& _gamingServices;
    IBugReportService& _reports;
    // Holds the pending automatic retry. Each attempt releases it first, so a retry by hand does
    // not leave the timer to start another one beside it.
    Owner _retryTimer;
    // True while StartGamingServices is awaited; retry commands are dropped meanwhile, so that
    // attempts do not overlap.
    bool _attempting = false;
};

} // namespace qd
