/*
 * Reads the looks of live events from a shipped JSON file and finds them by event type.
 */
#include "domain/match/event_configs_model.h"

#include "platform/runtime/assets.h"
#include "platform/runtime/json.h"

namespace qd {

void EventConfig::MapJson(JsonMap& map) {
    map("titleKey", TitleKey);
    map("eventType", EventType);
    map("backgroundAssetAddress", BackgroundAssetAddress);
    map("iconAssetAddress", IconAssetAddress);
    map("mainColor", MainColor);
}

EventConfigsModel EventConfigsModel::Load() {
    return {FromJsonText<std::vector<EventConfig>>(Assets::ReadText("data/event_configs.json"))};
}

const EventConfig* EventConfigsModel::GetConfig(std::string_view eventType) const {
    const auto found = std::ranges::find(Configs, eventType, &EventConfig::EventType);
    // The pointer leads into the list itself, so it dangles once the list is changed or destroyed.
    // The first of several equal types wins.
    return found == Configs.end() ? nullptr : &*found;
}

} // namespace qd
