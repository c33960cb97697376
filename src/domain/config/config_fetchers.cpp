/*
 * Applies three remote records that need more than a copy. Keeper clip addresses are also written
 * into the card catalogue, the required version is compared with the build's and may switch the
 * scene, and unlocking definitions are converted before anything is stored. Each override reads
 * the incoming record from `source` and updates the kept one in `destination`.
 */
#include "domain/config/config_fetchers.h"

#include <QVersionNumber>

#include "domain/cards/card_configurations.h"
#include "foundation/build_info/build_meta_data.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

std::optional<std::array<int, 3>> ParseVersion(std::string_view text) {
    const auto version = QVersionNumber::fromString(QLatin1StringView(text.data(), std::ssize(text)));
    if (version.segmentCount() < 3) return std::nullopt;
    return std::array{version.majorVersion(), version.minorVersion(), version.microVersion()};
}

} // namespace

void KeeperVideoUrlFetcher::ApplyConfiguration(const KeeperVideoUrlsModel& source, KeeperVideoUrlsModel& destination) {
    destination = source;
    for (KeeperCardConfiguration& keeper : _cards.Keepers) {
        const auto entry = std::ranges::find(source.KeeperVideoUrls, keeper.CardId, &KeeperVideoUrl::KeeperId);
        // A keeper that the list leaves out keeps the address it already has.
        if (entry != source.KeeperVideoUrls.end()) keeper.VideoConfigUrl = entry->VideoUrl;
    }
}

bool IsVersionTooOld(std::string_view currentVersion, std::string_view requiredVersion) {
    const auto required = ParseVersion(requiredVersion);
    const auto current = ParseVersion(currentVersion);
    // The arrays compare number by number from the left, so 1.9.0 is older than 1.10.0, and an
    // equal version is not too old.
    if (required && current) return *current < *required;
    Console::Write(LogType::Warning, required ? "Invalid current version format" : "Invalid version format");
    return false;
}

void RequiredVersionFetcher::ApplyConfiguration(const RequiredAppVersion& source, RequiredAppVersion& destination) {
    destination = source;
    if (IsVersionTooOld(BuildMetaData::Instance().Version, source.RequiredVersion)) _scenes.LoadAlone("RequiredUpdate");
}

void UnlockingConfigsFetcher::ApplyConfiguration(const UnlockingConfigDataContainer& source,
                                                 UnlockingConfigDataContainer& destination) {
    // The shipped list is converted too, and an empty one keeps the last: without configs no container could be built.
    if (source.UnlockingConfigsData.empty()) return;
    // Filled apart from the model, so that a throw halfway leaves both `destination` and
    // `_configs` as they were.
    std::vector<UnlockingConfig> configs;
    try {
        std::ranges::transform(source.UnlockingConfigsData, std::back_inserter(configs),
                               UnlockingConfigCreator::Create);
    } catch (const ServiceException&) {
        // Logged by the creator. One bad definition refuses the whole list, and the previous one stays.
        return;
    }
    destination = source;
    _configs.LoadConfigs(std::move(configs));
}

} // namespace qd
