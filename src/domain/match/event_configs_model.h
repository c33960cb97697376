#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qd {

class JsonMap;

/// The look of one type of live event.
struct EventConfig {
    /// A term.
    std::string TitleKey;
    std::string EventType;
    std::string BackgroundAssetAddress;
    std::string IconAssetAddress;
    /// "#RRGGBB".
    std::string MainColor;

    void MapJson(JsonMap& map);
};

struct EventConfigsModel {
    std::vector<EventConfig> Configs;

    /// The shipped looks.
    static EventConfigsModel Load();

    /// Null for an unknown type.
    const EventConfig* GetConfig(std::string_view eventType) const;
};

} // namespace qd
