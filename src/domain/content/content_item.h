#pragma once

#include <optional>
#include <string>

namespace qd {

class JsonMap;

enum class ContentItemType {
    GlintCoins,
    Gems,
    Energy,
    BrownCards,
    GreenCards,
    SilverCards,
    GoldCards,
    GoldCardsOrBetter,
    DiamondCards,
    EliteBox,
    PremiumBox,
    TotalCards,
    StandardPack,
    PremiumPack
};

/// An exact amount when both ends are equal, else a range.
struct ItemAmount {
    int Min = 0;
    int Max = 0;

    std::optional<int> ExactAmountOrNull() const { return Min == Max ? std::optional(Min) : std::nullopt; }
    /// "3" after `exactPrefix`, or "1 - 12 000".
    std::string Formatted(const std::string& exactPrefix = {}) const;
};

/// How one type of content is shown.
struct ContentItemConfig {
    ContentItemType Type = ContentItemType::GlintCoins;
    /// A term.
    std::string Text;
    /// An image address.
    std::string Icon;
    /// "#RRGGBB".
    std::string IconColor;
    std::string RowGradientColor;

    void MapJson(JsonMap& map);
};

/// One line of what a pack, a bundle or an offer holds.
struct ContentItem {
    using ItemType = ContentItemType;

    ItemType Type = ItemType::GlintCoins;
    ItemAmount Amount;
    qd::ContentItemConfig ContentItemConfig;
};

/// A content line as the catalog's custom data holds it.
struct CustomDataContentItem {
    std::string ItemId;
    int TopRange = 0;
    int BottomRange = 0;

    void MapJson(JsonMap& map);
};

/// The part of a container's custom data that tells its look.
struct ContainerCustomData {
    std::string UnlockingConfigId;

    void MapJson(JsonMap& map);
};

} // namespace qd
