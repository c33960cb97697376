/*
 * Ties each outside service to the class that provides it here. In a binding the first type is the
 * class and the others are the interfaces under which it is asked for, so replacing a provider
 * changes one line and none of its users.
 */
#include "platform/services/outside_services_installer.h"

#include "platform/engine/application.h"
#include "platform/runtime/container.h"
#include "platform/services/ads/local_rewarded_video.h"
#include "platform/services/billing/local_checkout.h"
#include "platform/services/chat/socket_chat_client.h"
#include "platform/services/gaming/http_gaming_services.h"
#include "platform/services/hosted/http_hosted_backend.h"
#include "platform/services/notifications/desktop_notifications.h"
#include "platform/services/notifications/push_messaging.h"
#include "platform/services/realtime/socket_realtime_database.h"
#include "platform/services/sign_in/device.h"
#include "platform/services/sign_in/local_sign_in_providers.h"
#include "platform/services/time/sntp_client.h"
#include "platform/services/web/network_web_client.h"

namespace qd {

void InstallOutsideServices(Container& container) {
    container.Bind<NetworkWebClient, IWebClient>();
    container.Bind<HttpHostedBackend, IHostedBackend>();
    // One class answers for both interfaces.
    container.Bind<HttpGamingServices, IGamingServices, IRemoteConfig>();
    container.Bind<SocketRealtimeDatabase, IRealtimeDatabase>();
    container.Bind<SocketChatClient, IChatClient>();
    container.Bind<SntpClient, INetworkTime>();
    // `IdentityChooserPresenter` injects this class by its own type. It must reach the same object
    // as users of the interface, or it would not see the question that `SignIn` asks.
    container.Bind<LocalSignInProviders, ISignInProviders>();
    container.Bind<LocalRewardedVideo, IRewardedVideo>();
    container.Bind<LocalCheckout, IPlatformStore>();
    container.Bind<DesktopNotifications, INotificationsProvider>();
    container.Bind<LoggedPushMessaging, IPushMessaging>();
    // Has no interface, so it is bound as itself.
    container.Bind<Device>();
}

} // namespace qd
