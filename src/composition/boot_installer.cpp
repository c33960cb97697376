#include "app/app_installers.h"
#include "backend/backend_installers.h"
#include "composition/scenes.h"
#include "dashboard/home_installers.h"
#include "domain/domain_installers.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "domain/session/user_session_model.h"
#include "foundation/foundation_installer.h"
#include "match_view/storybooklet/storybooklet_installers.h"
#include "platform/runtime/container.h"
#include "platform/services/outside_services_installer.h"
#include "services/services_installer.h"
#include "tutorial/guide/guide_installers.h"

namespace qd {

void InstallBoot(Container& boot) {
    InstallStartUp(boot);
    InstallOutsideServices(boot);
    InstallFoundation(boot);
    boot.Bind<UserDataModel>();
    InstallPlayerServices(boot);
    boot.Bind<LeaderboardsModel>();
    InstallMatchEssentials(boot);
    InstallContentItems(boot);
    InstallRemoteConfig(boot);
    InstallCoreNavigation(boot);
    InstallGameBackend(boot);
    InstallAuthData(boot);
    InstallCatalogService(boot);
    InstallAuth(boot);
    InstallPreconditions(boot);
    InstallChat(boot);
    InstallNotifications(boot);
    InstallGuide(boot);
    InstallStorybookletLauncher(boot);
}

} // namespace qd
