/*
 * Turns the catalog's content lines into items ready to show. The code of a line is looked up in a
 * fixed table to get its type, and the type then selects a look from the loaded configurations. A
 * line that fails either step is reported to the console and yields nothing, so one bad line does
 * not cost the others.
 */
#include "domain/content/content_item_creator_service.h"

#include "platform/runtime/assets.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json.h"

namespace qd {
namespace {

using enum ContentItemType;

// The match is exact, case included; a new content type needs an entry here as well as a look in
// the data file.
const std::map<std::string, ContentItemType> TypesByCode{
    {"GC", GlintCoins},
    {"GG", Gems},
    {"EG", Energy},
    {"BrownCards", BrownCards},
    {"GreenCards", GreenCards},
    {"SilverCards", SilverCards},
    {"GoldCards", GoldCards},
    {"GoldCards+", GoldCardsOrBetter},
    {"DiamondCards", DiamondCards},
    {"EliteBox", EliteBox},
    {"PremiumBox", PremiumBox},
    {"TotalCards", TotalCards},
    {"StandardPack", StandardPack},
    {"PremiumPack", PremiumPack},
};

} // namespace

ContentItemConfigsModel ContentItemConfigsModel::Load() {
    return {FromJsonText<std::vector<ContentItemConfig>>(Assets::ReadText("data/content_items.json"))};
}

const ContentItemConfig* ContentItemConfigsModel::GetConfigFor(ContentItemType type) const {
    const auto found = std::ranges::find(ContentItemConfigs, type, &ContentItemConfig::Type);
    // Points into the vector, so it holds only while `ContentItemConfigs` is left unchanged.
    if (found != ContentItemConfigs.end()) return &*found;
    Console::Write(LogType::Error, fmt::format("Unable to find ContentItemConfigs for ContentItemType {}.", type));
    return nullptr;
}

std::optional<ContentItem> ContentItemCreatorService::CreateFrom(const CustomDataContentItem& entry) const {
    const auto type = TypesByCode.find(entry.ItemId);
    if (type == TypesByCode.end()) {
        Console::Write(LogType::Error,
                       fmt::format("Cannot transform CustomDataContentItem with id {} to ContentItem", entry.ItemId));
        return std::nullopt;
    }
    const auto* const config = _configs.GetConfigFor(type->second);
    if (!config) return std::nullopt;
    // The amount takes the lower end first, and the look is copied, so the item does not depend on
    // the model afterwards.
    return ContentItem{type->second, {entry.BottomRange, entry.TopRange}, *config};
}

std::vector<ContentItem>
ContentItemCreatorService::CreateFrom(const std::vector<CustomDataContentItem>& entries) const {
    std::vector<ContentItem> items;
    for (const CustomDataContentItem& entry : entries)
        if (auto item = CreateFrom(entry)) items.push_back(std::move(*item));
    return items;
}

} // namespace qd
