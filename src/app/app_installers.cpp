/*
 * Registers the classes of each feature with a container, which builds them and passes them to one
 * another's constructors. In each binding the first type is the class itself, and those after it
 * are the interfaces it is offered as. Models are bound beside their controllers because other
 * classes need them too.
 */
#include "app/app_installers.h"

#include "app/analytics/game_analytics.h"
#include "app/boot/game_boot_controller.h"
#include "app/boot/menu_loader.h"
#include "app/chat/chat_service.h"
#include "app/debug/debug_panel.h"
#include "app/debug/debug_panel_initializer.h"
#include "app/languages/languages_controller.h"
#include "app/lifecycle/application_unload_controller.h"
#include "app/navigation/core_navigation_controller.h"
#include "app/reports/user_reporter.h"
#include "domain/session/user_session_model.h"
#include "platform/runtime/container.h"
#include "platform/services/analytics/event_log.h"

namespace qd {

void InstallDiagnostics(Container& root) {
    root.Bind<ReportFolder, IBugReportService>();
    root.Bind<UserReporter>();
    root.Bind<ApplicationUnloadController>();
    root.Bind<DebugPanel>();
    root.Bind<DebugPanelInitializer>();
}

void InstallStartUp(Container& boot) {
    // Shared by the boot controller and the splash screen: the retry command and the unreachable
    // flag pass between them through it.
    boot.Bind<GameBootModel>();
    boot.Bind<GameBootController>();
}

void InstallAnalytics(Container& boot) {
    // Bound under both interfaces, so the one class meets both service parameters of
    // GameAnalytics.
    boot.Bind<EventLog, IAnalyticsService, IAttributionService>();
    boot.Bind<GameAnalytics, IAnalytics>();
}

void InstallLanguages(Container& boot) {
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
