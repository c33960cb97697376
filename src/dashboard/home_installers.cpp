/*
 * Registers the dashboard's models, controllers and services in whichever container the caller
 * passes, one function for each page or feature. The notification classes go into the boot
 * container and the pages into shorter-lived ones, so page code can use the notification model but
 * must not be needed by it. The one class defined here carries remote notification settings into
 * the bound settings object and from there into the model that the prompt observes.
 */
#include "dashboard/home_installers.h"

#include "dashboard/ads/low_energy_popup_controller.h"
#include "dashboard/bars/bar_controllers.h"
#include "dashboard/bars/progress_bar_models.h"
#include "dashboard/drop_detail/drop_detail_controller.h"
#include "dashboard/entry/game_entry_service.h"
#include "dashboard/entry/left_duel_controller.h"
#include "dashboard/home/home_page_controller.h"
#include "dashboard/home/home_page_model.h"
#include "dashboard/level_up/level_up_page_controller.h"
#include "dashboard/notifications/notification_prompt_controller.h"
#include "dashboard/notifications/notification_service.h"
#include "dashboard/pack_stack/open_ready_stack_controller.h"
#include "dashboard/reveal/drop_opener.h"
#include "dashboard/reveal/drop_reveal_page_controller.h"
#include "foundation/config/remote_configuration_fetcher.h"
#include "platform/runtime/container.h"

namespace qd {
namespace {

// Receives the remote value under the key "notificationsConfig" and spreads it over two objects:
// the settings, where the reminder texts are looked up, and the model, which the permission prompt
// reads.
class NotificationConfigurationFetcher final : public RemoteConfigurationFetcher<NotificationsSettings> {
public:
    NotificationConfigurationFetcher(RemoteConfigModel& remoteConfig, NotificationsSettings& settings,
                                     NotificationsModel& model)
        : RemoteConfigurationFetcher("notificationsConfig", remoteConfig, settings, "NotificationConfigurationFetcher"),
          _notifications(model) {}

private:
    void ApplyConfiguration(const NotificationsSettings& source, NotificationsSettings& destination) override {
        // Replaces the settings as a whole, so nothing from an earlier configuration is mixed into
        // the new one.
        destination = source;
        _notifications.PermissionPromptSetting = source.NotificationPermissionPrompt;
        // Set last because the prompt controller subscribes to this property and its check reads
        // PermissionPromptSetting. In the reverse order that check could run against the previous
        // thresholds, or none.
        _notifications.PromptEnabled.Set(source.Enabled);
    }

    NotificationsModel& _notifications;
};

} // namespace

void InstallNotifications(Container& boot) {
    boot.Bind<NotificationsSettings>();
    boot.Bind<NotificationsModel>();
    boot.Bind<NotificationConfigurationFetcher>();
    boot.Bind<NotificationService>();
}

void InstallHomePage(Container& dashboard) {
    dashboard.Bind<HomePageModel>();
    dashboard.Bind<HomePageController>();
    dashboard.Bind<DropDetailModel>();
    dashboard.Bind<DropDetailController>();
    dashboard.Bind<GameEntryService>();
    dashboard.Bind<LeftDuelController>();
    dashboard.Bind<PlayerLevelBarModel>();
    dashboard.Bind<PlayerLevelBarController>();
    dashboard.Bind<DropOpener>();
}

void InstallLevelUpPage(Container& dashboard) {
    dashboard.Bind<LevelUpPageModel>();
    dashboard.Bind<LevelUpPageController>();
}

void InstallNotificationPrompt(Container& dashboard) {
    dashboard.Bind<NotificationPromptController>();
}

void InstallDropRevealPage(Container& scene) {
    scene.Bind<DropRevealPageModel>();
    scene.Bind<DropRevealPageController>();
}

} // namespace qd
