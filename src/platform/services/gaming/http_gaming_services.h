/*
 * One object serves both the gaming services and the remote configuration, sharing the backend
 * address and the web client. The flags and values it holds change as answers arrive, and the
 * getters read them without a request.
 */
#pragma once

#include "platform/runtime/command.h"
#include "platform/services/backend_address.h"
#include "platform/services/gaming/gaming_services.h"
#include "platform/services/gaming/remote_config.h"
#include "platform/services/web/web_client.h"

namespace qd {

class HttpGamingServices final : public IGamingServices, public IRemoteConfig, public Owner {
public:
    HttpGamingServices(const BackendAddress& address, IWebClient& web) : _address(address), _web(web) {}

    GamingServicesState State() const override { return _state; }
    Task<std::expected<void, std::string>> Initialize(std::string environment) override;
    bool IsSignedIn() const override { return _isSignedIn; }
    Task<std::expected<void, std::string>> SignInAnonymously() override;
    Task<std::expected<std::vector<std::string>, std::string>> CheckForRequiredConsents() override;

    // Takes effect from the next Fetch, as the id is written into the request when that is built.
    void SetCustomUserId(std::string userId) override { _userId = std::move(userId); }
    void Fetch(RemoteConfigAppAttributes attributes, std::vector<std::string> keys) override;
    Observable<RemoteConfigStatus> FetchCompleted() const override { return _fetchCompleted; }

    const std::map<std::string, std::string>& Values() const override { return _values; }

private:
    Task<> Download(std::string request);

    // Held by reference, as is the web client, so both must outlive this object.
    const BackendAddress& _address;
    IWebClient& _web;
    GamingServicesState _state = GamingServicesState::Uninitialized;
    // Set by the first successful sign-in; a later failure does not clear it.
    bool _isSignedIn = false;
    std::string _userId;
    std::map<std::string, std::string> _values;
    Command<RemoteConfigStatus> _fetchCompleted;
};

} // namespace qd
