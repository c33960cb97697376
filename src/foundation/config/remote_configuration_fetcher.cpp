/*
 * Fills a shared configuration record from a shipped JSON file and then from remote responses that
 * carry its key. Initialize applies the local values and subscribes; OnResponse picks out the key
 * and TryApplyRemote parses and copies it. A value that cannot be used leaves the previous values
 * standing.
 */
#include "foundation/config/remote_configuration_fetcher.h"

#include <cctype>

#include "platform/runtime/assets.h"

namespace qd {
namespace {

std::string FetcherName(std::string configKey) {
    // "storeCards" becomes "StoreCardsFetcher". The key must not be empty, since at(0) would
    // throw.
    configKey.at(0) = static_cast<char>(std::toupper(configKey.at(0)));
    return configKey + "Fetcher";
}

} // namespace

ConfigurationFetcherBase::ConfigurationFetcherBase(RemoteConfigModel& model, std::string configKey,
                                                   std::string fetcherName)
    : Log(fetcherName.empty() ? FetcherName(configKey) : std::move(fetcherName)), _model(model),
      _configKey(std::move(configKey)) {}

// Calls the pure virtual Read, so it can run only after the derived object is constructed. The
// local values go in before the subscription, so they never overwrite remote ones.
void ConfigurationFetcherBase::Initialize() {
    const ReadRecord local = Read(Assets::ReadText("config/" + _configKey + ".json"));
    Log.Debug("Locally defined config:\n{}", local.Printed);
    local.Apply();
    _model.ConfigResponse.WhereTrue().Subscribe(
        *this, [this](const std::optional<RemoteConfigValues>& values) { OnResponse(*values); });
}

void ConfigurationFetcherBase::OnResponse(const RemoteConfigValues& values) {
    // True once: exchange returns the old flag and sets it. A key missing from a later response is
    // therefore passed over silently.
    const bool isInitialFetch = !std::exchange(_hadResponse, true);
    if (const auto value = values.find(_configKey); value != values.end()) {
        // The hook runs outside the try block, so a JsonError thrown there is not mistaken for a
        // broken value.
        if (TryApplyRemote(value->second)) return OnRemoteConfigurationApplied();
        Log.Warn("Invalid value for ConfigKey {}, won't be applied", _configKey);
        OnRemoteConfigurationNotAvailable();
    } else if (isInitialFetch) {
        Log.Debug("Unable to find ConfigKey \"{}\" in initial RemoteConfig fetch. Using locally defined values",
                  _configKey);
        OnRemoteConfigurationNotAvailable();
    }
}

bool ConfigurationFetcherBase::TryApplyRemote(const std::string& json) {
    if (json == "{}") return false;
    try {
        // Parsing finishes before Apply touches the shared record, so malformed JSON cannot leave
        // it half written.
        const ReadRecord remote = Read(json);
        remote.Apply();
        Log.Debug("Remote config applied: \n{}", remote.Printed);
    } catch (const JsonError& error) {
        // One broken value must not keep the response from the fetchers after this one.
        Log.Error(error.what());
        return false;
    }
    return true;
}

} // namespace qd
