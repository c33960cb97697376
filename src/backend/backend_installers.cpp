/*
 * Registers the backend's services in a container, grouped by purpose. The groups lean on each
 * other: the interceptors from InstallGameBackend read the tokens through the state service bound
 * by InstallAuthData, and SessionStarter in InstallAuth needs the service from
 * InstallCatalogService. The login page goes into the scene's container, and its controller uses
 * the AuthModel and LoginService that InstallAuth binds.
 */
#include "backend/backend_installers.h"

#include "backend/auth/user_authentication_state_service.h"
#include "backend/auth/user_service.h"
#include "backend/hosted/play_fab_service.h"
#include "backend/http/image_backend_client.h"
#include "backend/http/interceptors.h"
#include "backend/login_page/login_page_controller.h"
#include "backend/rest/event_backend_client.h"
#include "backend/rest/game_backend_client.h"
#include "backend/rest/login_backend_client.h"
#include "backend/rest/player_backend_client.h"
#include "foundation/images/image_cache_service.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/container.h"

namespace qd {
namespace {

// Order matters: the pack is expanded left to right, and HttpClient makes the first interceptor
// the outermost.
template <class... Interceptors>
HttpClient HttpClientWith(Container& container) {
    return HttpClient(container.Resolve<IWebClient>(), {&container.Resolve<Interceptors>()...});
}

/// Says, once the context has started, which REST API the run talks to.
class BackendAnnouncement {
public:
    explicit BackendAnnouncement(const EnvironmentSetupData& environment) : _environment(environment) {}

    void Initialize() {
        Logging::GetLog("GameBackendInstaller").Info("Using backend REST API: {}", _environment.BackendRestApiUrl);
    }

private:
    const EnvironmentSetupData& _environment;
};

} // namespace

void InstallGameBackend(Container& container) {
    container.Bind<FirebaseConnection, IPersistentBackendConnection>();
    container.Bind<AuthenticatingInterceptor>();
    // Gets a client of its own without the refreshing interceptor. That interceptor needs
    // ILoginBackendClient to renew tokens, so sharing one client would make each depend on the
    // other, and a refused refresh could start another refresh.
    container.Bind<LoginBackendClient, ILoginBackendClient>(
        [&] { return container.Create<LoginBackendClient>(HttpClientWith<AuthenticatingInterceptor>(container)); });
    container.Bind<RefreshingInterceptor>();
    // A call passes authentication first, then refreshing, then the web client. A retry starts
    // inward of authentication, which is why RefreshingInterceptor sets the new token itself.
    container.Bind<HttpClient>([&] {
        return std::make_unique<HttpClient>(
            HttpClientWith<AuthenticatingInterceptor, RefreshingInterceptor>(container));
    });
    container.Bind<GameBackendClient, IGameBackendClient>();
    container.Bind<PlayerBackendClient, IPlayerBackendClient>();
    container.Bind<EventBackendClient, IEventBackendClient>();
    container.Bind<ImageBackendClient, IImageBackendClient>();
    container.Bind<ImageCacheService>();
    container.Bind<BackendAnnouncement>();
}

void InstallAuthData(Container& container) {
    container.Bind<UserSessionModel>();
    container.Bind<UserAuthenticationStateService, ITessalinUserAuthenticationStateService>();
    container.Bind<GameConnectionModel>();
    container.Bind<PlayFabService>();
    container.Bind<UserService>();
}

void InstallCatalogService(Container& container) {
    container.Bind<CatalogModel>();
    container.Bind<CatalogService>();
}

void InstallAuth(Container& container) {
    container.Bind<AuthModel>();
    container.Bind<SignInProviderService>();
    container.Bind<SessionStarter>();
    container.Bind<LoginService>();
    container.Bind<GuestAccountLinkedModel>();
}

void InstallLoginPage(Container& scene) {
    scene.Bind<LoginPageModel>();
    scene.Bind<LoginPageController>();
    scene.Bind<TermsOfUseDialogModel>();
}

} // namespace qd
