#include "app/app_installers.h"

#include "app/analytics/game_analytics.h"
#include "app/boot/game_boot_controller.h"
#include "app/boot/menu_loader.h"
#include "app/chat/chat_service.h"
#include "app/debug/debug_panel.h"
#include "app/debug/debug_panel_initializer.h"
#include "app/environment/environment_setup_data.h"
#include "app/languages/languages_controller.h"
#include "app/lifecycle/application_unload_controller.h"
#include "app/navigation/core_navigation_controller.h"
#include "app/reports/user_reporter.h"
#include "domain/config/tutorial_config.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "domain/player/player_statistics.h"
#include "domain/session/user_session_model.h"
#include "foundation/config/remote_config_model.h"
#include "foundation/logging/logging_facade.h"
#include "foundation/navigation/transition_overlay_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/engine/engine.h"
#include "platform/services/analytics/event_log.h"
#include "platform/services/chat/chat_client.h"
#include "platform/services/gaming/gaming_services.h"
#include "platform/services/hosted/hosted_backend.h"

namespace qd {

void InstallDiagnostics(Container& root) {
    root.Bind<ReportFolder, IBugReportService>();
    root.Bind<UserReporter>();
    root.Bind<ApplicationUnloadController>();
    root.Bind<DebugPanel>();
    root.Bind<DebugPanelInitializer>();
}

void InstallStartUp(Container& boot) {
    boot.Bind<GameBootModel>();
    boot.Bind<GameBootController>();
    boot.Bind<EventLog, IAnalyticsService, IAttributionService>();
    boot.Bind<GameAnalytics, IAnalytics>();
    boot.Bind<LanguagesModel>();
    boot.Bind<LanguagesController>();
}

void InstallCoreNavigation(Container& boot) {
    boot.Bind<CoreNavigationModel>();
    boot.Bind<CoreNavigationController>();
    boot.Bind<MenuLoader>();
}

void InstallChat(Container& boot) {
    boot.Bind<ChatModel>();
    boot.Bind<ChatService>();
}

} // namespace qd
