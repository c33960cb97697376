/*
 * Writes amounts out as text and maps the JSON keys of content looks and catalog lines to their
 * fields.
 */
#include "domain/content/content_item.h"

#include "foundation/text/formatting.h"
#include "platform/runtime/json.h"

namespace qd {

std::string ItemAmount::Formatted(const std::string& exactPrefix) const {
    // With the prefix "x", 3 to 3 gives "x3"; a range drops the prefix, and only a range goes
    // through `NumberFormatter`.
    if (const auto exact = ExactAmountOrNull()) return exactPrefix + std::to_string(*exact);
    return NumberFormatter::Format(Min) + " - " + NumberFormatter::Format(Max);
}

void ContentItemConfig::MapJson(JsonMap& map) {
    map.Required("type", Type);
    map("text", Text);
    map("icon", Icon);
    map("iconColor", IconColor);
    map("rowGradientColor", RowGradientColor);
}

void CustomDataContentItem::MapJson(JsonMap& map) {
    map("contentItem", ItemId);
    map("min", BottomRange);
    map("max", TopRange);
}

void ContainerCustomData::MapJson(JsonMap& map) {
    map("unlockingConfigId", UnlockingConfigId);
}

} // namespace qd
