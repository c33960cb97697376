/*
 * Registers the services in two containers with different lifetimes: the boot container for the
 * whole run, and a scene container for what starts at the first sign-in. Each helper binds the
 * types of one feature, and the two exported functions call the helpers in turn. A type that a
 * boot service takes must itself be bound at boot, which is why the private offers and the drop
 * containers are split between the two.
 */
#include "services/services_installer.h"

#include "domain/backend/backend_clients.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/config/config_fetchers.h"
#include "domain/containers/catalog_model.h"
#include "domain/content/content_item_creator_service.h"
#include "domain/match/match_start_model.h"
#include "domain/session/user_session_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/time/time_provider.h"
#include "foundation/toasts/toast_message_service.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/engine/application.h"
#include "platform/services/billing/platform_store.h"
#include "services/ads/ads_config_fetcher.h"
#include "services/ads/ads_service.h"
#include "services/campaign/campaign_config_fetcher.h"
#include "services/campaign/campaign_reward_service.h"
#include "services/campaign/campaign_service.h"
#include "services/feedback/feedback_popup_controller.h"
#include "services/inventory/inventory_service.h"
#include "services/inventory/local_resources_resolver_service.h"
#include "services/inventory/on_loan_cards_service.h"
#include "services/offers/private_offers_controller.h"
#include "services/offers/private_offers_fetcher.h"
#include "services/offers/private_offers_service.h"
#include "services/packs/drop_container_creator_service.h"
#include "services/packs/drop_container_service.h"
#include "services/player/player_rewards_service.h"
#include "services/player/player_service.h"
#include "services/player/player_statistics_service.h"
#include "services/store/cards_store_unit.h"
#include "services/store/platform_purchasing_service.h"
#include "services/store/store_card_price_computer.h"
#include "services/store/store_checkout.h"
#include "services/store/store_product_creator_service.h"
#include "services/store/store_purchase_tracker.h"
#include "services/store/store_service.h"
#include "services/store/store_service_preconditions.h"
#include "services/store/store_unit_helper.h"
#include "services/teams/teams_service.h"

namespace qd {
namespace {

// Binds the models beside the services that fill them, such as PlayerStatistics, which
// PlayerStatisticsService loads. The order of the binds does not follow the constructors' needs:
// PlayerRewardsService takes the InventoryService, which InstallInventory binds later.
void InstallPlayer(Container& boot) {
    boot.Bind<PlayerModel>();
    boot.Bind<PlayerService>();
    boot.Bind<PlayerRewardsModel>();
    boot.Bind<PlayerRewardsService>();
    boot.Bind<PlayerStatistics>();
    boot.Bind<PlayerStatisticsService>();
}

// Holds more than the inventory: the on-loan cards, which CardsStoreUnit keeps out of its offer,
// and the part of the drop containers that the store needs.
void InstallInventory(Container& boot) {
    boot.Bind<InventoryModel>();
    boot.Bind<InventoryServicePreconditions>();
    boot.Bind<InventoryService>();
    boot.Bind<OnLoanCardsModel>();
    boot.Bind<OnLoanCardsService>();
    // The store, which lives for the whole run, applies purchases through these: bound later, the game would not start.
    boot.Bind<DropContainersModel>();
    // Just the model is bound for the whole run; UnlockingConfigsFetcher and
    // UnlockingConfigDataContainer join it in the scene.
    boot.Bind<UnlockingConfigsModel>();
    boot.Bind<DropContainerCreatorService>();
    boot.Bind<LocalResourcesResolverService>();
}

void InstallTeams(Container& boot) {
    boot.Bind<TeamsModel>();
    boot.Bind<TeamsService>();
    boot.Bind<TeamPositionAssignmentComputer>();
}

// PrivateOffersPreconditions belongs here although the other private offer types are bound in the
// scene. PlatformPurchasingService also needs StoreProductCreatorService, which makes the
// real-money products it publishes.
void InstallStore(Container& boot) {
    boot.Bind<StoreServicePreconditions>();
    boot.Bind<PrivateOffersPreconditions>();
    boot.Bind<PlatformPurchasingService>();
    boot.Bind<StoreProductCreatorService>();
    boot.Bind<StorePurchaseTracker>();
    boot.Bind<StoreCheckout>();
    boot.Bind<StoreService>();
    boot.Bind<StoreCardPriceComputer>();
    boot.Bind<StoreUnitHelper>();
    boot.Bind<TierStore>();
    boot.Bind<MainStore>();
    boot.Bind<RealMoneyStore>();
    boot.Bind<CardsStoreUnit>();
}

// Unlike those of the campaign and the feedback popup, the config and its fetcher are bound at
// boot, as AdsService lasts for the whole run.
void InstallAds(Container& boot) {
    boot.Bind<AdsModel>();
    boot.Bind<AdsConfig>();
    boot.Bind<AdsConfigFetcher>();
    boot.Bind<AdsService>();
}

void InstallPrivateOffers(Container& scene) {
    // `PrivateOffersPreconditions` is bound at boot: the real-money store there gives it the offers' products.
    scene.Bind<PrivateOffersFetcher>();
    scene.Bind<PrivateOffersService>();
    scene.Bind<PrivateOffersRemoteConfig>();
    scene.Bind<PrivateOffersModel>();
    scene.Bind<PrivateOffersController>();
    scene.Bind<QDEventsModel>();
}

// Completes what InstallInventory began at boot. Put a type here only if no boot service takes it;
// otherwise it belongs there.
void InstallDropContainers(Container& scene) {
    scene.Bind<DropContainerService>();
    scene.Bind<UnlockingConfigDataContainer>();
    scene.Bind<UnlockingConfigsFetcher>();
}

// The whole feature lives in the scene, its config and preconditions included, so no service bound
// at boot may take one of these types.
void InstallFeedbackPopup(Container& scene) {
    scene.Bind<FeedbackPopupController>();
    scene.Bind<FeedbackPopupConfigFetcher>();
    scene.Bind<FeedbackPopupConfig>();
    scene.Bind<FeedbackPopupPreconditions>();
}

// Like the feedback popup, the campaign has no part bound at boot.
void InstallCampaign(Container& scene) {
    scene.Bind<CampaignConfig>();
    scene.Bind<CampaignConfigFetcher>();
    scene.Bind<CampaignService>();
    scene.Bind<CampaignRewardService>();
}

} // namespace

// The helpers share one container, so a service from one can take a type from another:
// CardsStoreUnit takes the PlayerModel of InstallPlayer and the OnLoanCardsModel of
// InstallInventory.
void InstallPlayerServices(Container& boot) {
    InstallPlayer(boot);
    InstallInventory(boot);
    InstallTeams(boot);
    InstallStore(boot);
    InstallAds(boot);
}

// Relies on InstallPlayerServices for the types of the private offers and drop containers that are
// bound at boot.
void InstallAuthorisedUserServices(Container& scene) {
    InstallPrivateOffers(scene);
    InstallDropContainers(scene);
    InstallFeedbackPopup(scene);
    InstallCampaign(scene);
}

} // namespace qd
