/*
 * Carries out the gaming services and the remote configuration as JSON posts to paths under the
 * backend's address. Initialisation, sign-in and the consent check give their outcome to the
 * awaiting caller, while a fetch reports through FetchCompleted. The methods do not check each
 * other's state, so the caller keeps the order.
 */
#include "platform/services/gaming/http_gaming_services.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/json.h"

namespace qd {
namespace {

// The list is marked as required so that an answer without it is not taken for one that asks for
// no consents.
struct ConsentsAnswer {
    std::vector<std::string> Consents;

    void MapJson(JsonMap& map) { map.Required("consents", Consents); }
};

} // namespace

Task<std::expected<void, std::string>> HttpGamingServices::Initialize(std::string environment) {
    _state = GamingServicesState::Initializing;
    const Json request{{"environment", environment}};
    const HttpResponse response = co_await _web.Send(JsonPost(_address.Url + "/services/initialize", request.dump()));
    // A failure goes back to Uninitialized, from where Initialize can be called again.
    _state = response.Succeeded() ? GamingServicesState::Initialized : GamingServicesState::Uninitialized;
    if (!response.Succeeded()) co_return std::unexpected(response.Error);
    co_return {};
}

Task<std::expected<void, std::string>> HttpGamingServices::SignInAnonymously() {
    const HttpResponse response = co_await _web.Send(JsonPost(_address.Url + "/services/sign-in", "{}"));
    if (!response.Succeeded()) co_return std::unexpected(response.Error);
    _isSignedIn = true;
    co_return {};
}

Task<std::expected<std::vector<std::string>, std::string>> HttpGamingServices::CheckForRequiredConsents() {
    const HttpResponse response = co_await _web.Send(JsonPost(_address.Url + "/services/consents", "{}"));
    if (!response.Succeeded()) co_return std::unexpected(response.Error);
    try {
        co_return FromJsonText<ConsentsAnswer>(response.Response).Consents;
    } catch (const JsonError&) {
        co_return std::unexpected("Unreadable answer to the consent check");
    }
}

void HttpGamingServices::Fetch(RemoteConfigAppAttributes attributes, std::vector<std::string> keys) {
    Json request{{"appAttributes", {{"Version", attributes.Version}, {"Environment", attributes.Environment}}}};
    if (!_userId.empty()) request["userId"] = _userId;
    if (!keys.empty()) request["keys"] = keys;
    Download(request.dump());
}

Task<> HttpGamingServices::Download(std::string request) {
    const HttpResponse response = co_await _web.Send(JsonPost(_address.Url + "/services/config", request));
    // With exceptions turned off, unreadable text gives a discarded value. That is not an object,
    // so the fetch ends as Failed.
    const Json values = Json::parse(response.Response, nullptr, false);
    const bool succeeded = response.Succeeded() && values.is_object();
    // Keys that the answer lacks keep their old values, and a failure changes nothing. Values are
    // stored as JSON text: the string on is held with its quotes, the number 5 as 5.
    if (succeeded)
        for (const auto& [key, value] : values.items()) _values[key] = value.dump();
    // Raised after the merge, so that a subscriber finds the new values in Values().
    _fetchCompleted.Execute(succeeded ? RemoteConfigStatus::Success : RemoteConfigStatus::Failed);
}

} // namespace qd
