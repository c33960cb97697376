/*
 * Builds the backend behind one port number and sends each HTTP request to a static file or to a
 * route. The sockets open first, because the services are given the URL with the final port.
 * Running owns all the parts, and LocalBackend only passes calls on to it.
 */
#include "local_backend/local_backend.h"

#include "local_backend/net/http_server.h"
#include "local_backend/net/sntp_responder.h"
#include "local_backend/net/static_files.h"
#include "local_backend/routes.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

std::uint16_t ListenOnBoth(HttpServer& http, SntpResponder& sntp, const BackendOptions& options) {
    const std::uint16_t wanted = options.Port;
    // A free TCP port may be taken on UDP.
    constexpr int Attempts = 10;
    // With port 0 each attempt may get another free port, and HttpServer::Listen drops the
    // listener of the attempt before. A fixed port is tried again as it is.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::uint16_t port = http.Listen(wanted, options.ConnectionPatience);
        if (port != 0 && sntp.Listen(port)) return port;
    }
    throw std::runtime_error(fmt::format("The local backend cannot listen on port {}", wanted));
}

// Passes the port through, so that the callback can run inside the initializer list, after the
// sockets open and before Parts is built.
std::uint16_t Announced(std::uint16_t port, const std::function<void(std::uint16_t)>& listening) {
    if (listening) listening(port);
    return port;
}

void AddGamingServicesRoutes(Router& router, Services& services) {
    router.Add(Method::Post, "/services/initialize", Credential::None, [](const Call&) { return Json(); });
    router.Add(Method::Post, "/services/sign-in", Credential::None, [](const Call&) { return Json(); });
    // Nothing that a local game records calls for a player's consent.
    router.Add(Method::Post, "/services/consents", Credential::None,
               [](const Call&) { return Json{{"consents", Json::array()}}; });
    // Holds the services by reference, so they must outlive the router.
    router.Add(Method::Post, "/services/config", Credential::None,
               [&](const Call& call) { return OnlyKeys(services.Config.All(), call.Body.OptionalTexts("keys")); });
}

} // namespace

struct LocalBackend::Running {
    Running(const BackendOptions& options, const std::function<void(std::uint16_t)>& listening)
        : Port(Announced(ListenOnBoth(Http, Sntp, options), listening)), Parts(options, LoopbackUrl(Port)) {
        Parts.Realtime.SetPatience(options.ConnectionPatience);
        Parts.Chat.SetPatience(options.ConnectionPatience);
        AddGamingServicesRoutes(Routes, Parts);
        AddAccountRoutes(Routes, Parts);
        AddEconomyRoutes(Routes, Parts);
        AddCloudFunctions(Routes, Parts);
        AddEventRoutes(Routes, Parts);
        AddLeaderboardRoutes(Routes, Parts);
        AddDuelRoutes(Routes, Parts);
        // An upgrade request for a path that is not registered here is turned down by HttpServer.
        Http.AcceptWebSockets("/realtime", std::bind_front(&SocketService::Accept, &Parts.Realtime));
        Http.AcceptWebSockets("/chat", std::bind_front(&SocketService::Accept, &Parts.Chat));
    }

    HttpResponse Answer(const HttpRequest& request) {
        // Files come first and so never wait for the end of a week.
        if (auto file = ServeStaticFile(request)) return std::move(*file);
        // Before the route runs, so that the first routed request after the deadline closes the
        // week and is already answered from the new one.
        Parts.WeeklyGroups.EndWeekIfDue();
        return Routes.Answer(request);
    }

    // The order of the members matters, as they are built from top to bottom: Port needs both
    // listeners, Parts needs Port, and Routes needs Parts.
    HttpServer Http{std::bind_front(&Running::Answer, this)};
    SntpResponder Sntp;
    const std::uint16_t Port;
    Services Parts;
    Router Routes{Parts.Database, Parts.Tokens};
};

LocalBackend::LocalBackend(const BackendOptions& options, const std::function<void(std::uint16_t)>& listening)
    : _running(std::make_unique<Running>(options, listening)) {}

// Defined here because Running is incomplete in the header.
LocalBackend::~LocalBackend() = default;

std::uint16_t LocalBackend::Port() const {
    return _running->Port;
}

std::string LocalBackend::Url() const {
    return LoopbackUrl(Port());
}

Services& LocalBackend::Parts() {
    return _running->Parts;
}

const Router& LocalBackend::Routes() const {
    return _running->Routes;
}

// The plan is asked about each HTTP request except WebSocket upgrades, static files included.
void LocalBackend::InjectFaults(std::function<Fault(const HttpRequest&)> plan) {
    _running->Http.InjectFaults(std::move(plan));
}

// A free function, since Running needs it while `_running` is not yet set.
std::string LoopbackUrl(std::uint16_t port) {
    return fmt::format("http://127.0.0.1:{}", port);
}

} // namespace qd::server
