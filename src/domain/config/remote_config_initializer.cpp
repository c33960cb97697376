/*
 * Fetches remote configuration and publishes the values through the model's `ConfigResponse`. The
 * initializer makes the first fetch when the model asks for it; the refresher checks every minute,
 * or on request, whether another is due. They share `LastFetch`, which the initializer must set
 * before the refresher measures from it.
 */
#include "domain/config/remote_config_initializer.h"

#include "foundation/build_info/build_meta_data.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

constexpr auto RefreshInterval = 15min;

RemoteConfigAppAttributes AppAttributes(EnvironmentPurpose purpose) {
    return {BuildMetaData::Instance().Version, ToString(purpose)};
}

} // namespace

void RemoteConfigInitializer::Initialize() {
    _model.LastFetch = Time::UtcNow();
    // Subscribed before the fetch can be triggered, so that its answer is not missed.
    _remoteConfig.FetchCompleted().Subscribe(*this, &RemoteConfigInitializer::OnFetchCompleted);
    _model.Initialize.First().Subscribe(*this, &RemoteConfigInitializer::FetchAll);
}

void RemoteConfigInitializer::FetchAll() {
    _remoteConfig.Fetch(AppAttributes(_purpose));
    _model.RemoteConfigInitialized.Set(true);
}

void RemoteConfigInitializer::OnFetchCompleted(RemoteConfigStatus status) {
    if (status == RemoteConfigStatus::Success) {
        _model.ConfigResponse.Set(_remoteConfig.Values());
        return;
    }
    Console::Write(LogType::Error, "Failed to load remote config");
    // Gates wait for a first answer. An empty one lets them open with the shipped defaults.
    if (!_model.ConfigResponse.Value()) _model.ConfigResponse.Set(RemoteConfigValues());
}

void RemoteConfigRefresher::Initialize() {
    _remoteConfig.FetchCompleted().Subscribe(
        *this, [this](RemoteConfigStatus) { _model.ConfigResponse.Set(_remoteConfig.Values()); });
    _model.RequestRefreshCheck.Subscribe(*this, &RemoteConfigRefresher::RefreshIfDue);
    Every(*this, 1min, [this] { RefreshIfDue(); });
}

void RemoteConfigRefresher::RefreshIfDue() {
    // At exactly 15 minutes nothing is fetched yet; the first check after that does it.
    if (Time::UtcNow() - _model.LastFetch <= RefreshInterval) return;
    _remoteConfig.Fetch(AppAttributes(_purpose), {"requiredVersion"});
    // Counted from the request, not from its answer, so a failed fetch also waits a full interval
    // before the next.
    _model.LastFetch = Time::UtcNow();
}

} // namespace qd
