#include "app/app_installers.h"
#include "backend/backend_installers.h"
#include "composition/scenes.h"
#include "domain/cards/inventory_model.h"
#include "domain/domain_installers.h"
#include "domain/player/player_model.h"
#include "domain/player/player_statistics.h"
#include "domain/preconditions/preconditions.h"
#include "domain/session/user_session_model.h"
#include "foundation/foundation_installer.h"
#include "platform/runtime/container.h"
#include "platform/services/outside_services_installer.h"

namespace qd {
namespace {

void InstallPlayerModels(Container& boot) {
    boot.Bind<UserDataModel>();
    boot.Bind<PlayerModel>();
    boot.Bind<PlayerStatistics>();
    boot.Bind<InventoryModel>();
    boot.Bind<OnLoanCardsModel>();
    boot.Bind<InventoryServicePreconditions>();
}

} // namespace

void InstallBoot(Container& boot) {
    InstallOutsideServices(boot);
    InstallFoundation(boot);
    InstallStartUp(boot);
    InstallPlayerModels(boot);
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
}

} // namespace qd
