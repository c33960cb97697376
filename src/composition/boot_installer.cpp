/*
 * Fills the container of the boot scene with what later scenes share. `InstallBoot` puts in the
 * bindings of `InstallBootBindings` first and then runs the installers for outside services, the
 * player, the backend, sign-in and chat. The calls run strictly one after another, so moving one
 * changes the order of start-up.
 */
#include "app/app_installers.h"
#include "backend/auth/authorised_user_loader.h"
#include "backend/backend_installers.h"
#include "composition/scenes.h"
#include "dashboard/home_installers.h"
#include "domain/config/config_records.h"
#include "domain/domain_installers.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "domain/session/user_session_model.h"
#include "foundation/foundation_installer.h"
#include "foundation/time/accurate_time_provider.h"
#include "match/ghosts/test_game.h"
#include "match_view/storybooklet/storybooklet_installers.h"
#include "platform/runtime/container.h"
#include "platform/services/outside_services_installer.h"
#include "services/services_installer.h"
#include "services/store/store_model.h"
#include "tutorial/guide/guide_installers.h"

namespace qd {
namespace {

/// What every later scene shares, in the order in which it is made and started: the start-up controller first.
void InstallBootBindings(Container& boot) {
    // Must stay the first call here, and this function the first in `InstallBoot`, for the
    // start-up controller to lead.
    InstallStartUp(boot);

    InstallAnalytics(boot);
    InstallLanguages(boot);
    InstallGuide(boot);
    boot.Bind<AuthorisedUserLoader>();

    // Names the interface too, so that code can depend on `ITimeProvider` without knowing the
    // class.
    boot.Bind<AccurateTimeProvider, ITimeProvider>();
    InstallPersistence(boot);

    boot.Bind<KeeperVideoUrlsModel>();
    boot.Bind<UserDataModel>();
    boot.Bind<StoreModel>();

    InstallMatchEssentials(boot);
    InstallCommonUiComponents(boot);
    InstallRemoteConfig(boot);
}

} // namespace

void InstallBoot(Container& boot) {
    InstallBootBindings(boot);
    InstallOutsideServices(boot);
    InstallCommonUi(boot);
    InstallPlayerServices(boot);
    boot.Bind<LeaderboardsModel>();
    InstallContentItems(boot);
    InstallCoreNavigation(boot);
    // The backend goes in before the authentication data, the catalogue and sign-in.
    InstallGameBackend(boot);
    InstallAuthData(boot);
    InstallCatalogService(boot);
    InstallAuth(boot);
    InstallPreconditions(boot);
    InstallChat(boot);
    InstallNotifications(boot);
    InstallStorybookletLauncher(boot);
    InstallTestGameSwitch(boot);
}

} // namespace qd
