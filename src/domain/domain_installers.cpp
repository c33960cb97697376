/*
 * Registers the domain's models and services in the boot container, one function for each group.
 * `Bind` names only a type, while `BindValue` receives a finished object, so the `Load` calls run
 * during installation itself. The groups lean on each other: the remote configuration has a
 * fetcher for the `GameStartConfiguration` that the match group binds.
 */
#include "domain/domain_installers.h"

#include "domain/cards/card_configurations.h"
#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/cards/inventory_model.h"
#include "domain/config/config_fetchers.h"
#include "domain/config/game_start_configuration.h"
#include "domain/config/remote_config_initializer.h"
#include "domain/config/store_cards_config.h"
#include "domain/config/tutorial_config.h"
#include "domain/content/content_item_creator_service.h"
#include "domain/match/event_configs_model.h"
#include "domain/match/match_start_model.h"
#include "domain/teams/teams_model.h"
#include "platform/engine/scene_manager.h"

namespace qd {

void InstallMatchEssentials(Container& boot) {
    boot.Bind<MatchStartModel>();
    boot.Bind<GameStartConfiguration>();
    boot.Bind<TeamMatchConfigsModel>();
    // Level requirements, cards and event looks are loaded at this point, so whatever their `Load`
    // functions need must be ready before this installer is called.
    boot.BindValue(LevelRequirementsConfiguration::Load());
    boot.BindValue(CardConfigurations::Load());
    boot.Bind<GameCardCreatorService>();
    boot.Bind<GameCardGetterService>();
    boot.Bind<CardStatsCreatorService>();
    boot.BindValue(EventConfigsModel::Load());
}

void InstallRemoteConfig(Container& boot) {
    boot.Bind<RemoteConfigModel>();
    boot.Bind<RemoteConfigInitializer>();
    boot.Bind<KeeperVideoUrlFetcher>();
    boot.Bind<RequiredAppVersion>();
    boot.Bind<RequiredVersionFetcher>();
    // `GameStartConfiguration` is bound by `InstallMatchEssentials`, so this call adds just its
    // fetcher; the records below get both record and fetcher here. The text is the name of the
    // remote record.
    BindRemoteConfigurationFetcher<GameStartConfiguration>(boot, "gameStartConfiguration");
    BindRemoteConfiguration<StoreCardsConfig>(boot, "storeCardsConfig");
    BindRemoteConfiguration<ChatBotConfig>(boot, "chatBotConfig");
    BindRemoteConfiguration<LoginConfig>(boot, "loginConfig");
    BindRemoteConfiguration<VideoConfig>(boot, "videoConfig");
    BindRemoteConfiguration<ProgressAnimationConfig>(boot, "progressAnimationConfig");
    BindRemoteConfiguration<TutorialConfig>(boot, "tutorialConfig");
}

void InstallPreconditions(Container& boot) {
    boot.Bind<EntityCreatingServicePreconditions>();
    boot.Bind<PlayerDataUsingPreconditions>();
    boot.Bind<TeamServicePreconditions>();
    boot.Bind<AdsPreconditions>();
}

void InstallContentItems(Container& boot) {
    boot.BindValue(ContentItemConfigsModel::Load());
    // The service keeps a reference to the model bound above, not a copy, so the model must live
    // at least as long.
    boot.Bind<ContentItemCreatorService>();
}

} // namespace qd
