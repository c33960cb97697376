#include "dashboard/home_installers.h"

#include "dashboard/ads/ads_reward_provider_controller.h"
#include "dashboard/ads/low_energy_popup_controller.h"
#include "dashboard/drop_detail/drop_detail_controller.h"
#include "dashboard/home/home_page_controller.h"
#include "dashboard/level_up/level_up_page_controller.h"
#include "dashboard/notifications/notification_prompt_controller.h"
#include "dashboard/notifications/notification_service.h"
#include "dashboard/pack_stack/open_ready_stack_controller.h"
#include "dashboard/profile/player_profile_popup_controller.h"
#include "dashboard/reveal/drop_opener.h"
#include "dashboard/reveal/drop_reveal_page_controller.h"
#include "dashboard/settings/settings_dialog_controller.h"
#include "foundation/config/remote_configuration_fetcher.h"

namespace qd {
namespace {

class NotificationConfigurationFetcher final : public RemoteConfigurationFetcher<NotificationsSettings> {
public:
    NotificationConfigurationFetcher(RemoteConfigModel& remoteConfig, NotificationsSettings& settings,
                                     NotificationsModel& model)
        : RemoteConfigurationFetcher("notificationsConfig", remoteConfig, settings), _notifications(model) {}

private:
    void ApplyConfiguration(const NotificationsSettings& source, NotificationsSettings& destination) override {
        destination = source;
        _notifications.PermissionPromptSetting = source.NotificationPermissionPrompt;
        _notifications.PromptEnabled.Set(source.Enabled);
    }

    NotificationsModel& _notifications;
};

void InstallPacks(Container& dashboard) {
    dashboard.Bind<DropRevealModel>();
    dashboard.Bind<DropRevealSceneLoader>();
    dashboard.Bind<DropOpener>();
    dashboard.Bind<OpenReadyStackModel>();
    dashboard.Bind<OpenReadyStackController>();
    dashboard.Bind<HomePageController>();
    dashboard.Bind<DropDetailModel>();
    dashboard.Bind<DropDetailController>();
}

} // namespace

void InstallNotifications(Container& boot) {
    boot.Bind<NotificationsSettings>();
    boot.Bind<NotificationsModel>();
    boot.Bind<NotificationConfigurationFetcher>();
    boot.Bind<NotificationService>();
}

void InstallHome(Container& dashboard) {
    InstallPacks(dashboard);
    dashboard.Bind<AdsRewardProviderController>();
    dashboard.Bind<LowEnergyPopupModel>();
    dashboard.Bind<LowEnergyPopupController>();
    dashboard.Bind<PlayerProfilePopupModel>();
    dashboard.Bind<PlayerProfilePopupController>();
    dashboard.Bind<SettingsDialogController>();
    dashboard.Bind<LevelUpPageModel>();
    dashboard.Bind<LevelUpPageController>();
    dashboard.Bind<NotificationPromptController>();
}

void InstallDropRevealPage(Container& scene) {
    scene.Bind<DropRevealPageModel>();
    scene.Bind<DropRevealPageController>();
}

} // namespace qd
