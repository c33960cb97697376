#pragma once

#include <vector>

#include "domain/content/content_item.h"

namespace qd {

struct ContentItemConfigsModel {
    std::vector<ContentItemConfig> ContentItemConfigs;

    /// The shipped looks.
    static ContentItemConfigsModel Load();

    /// Reports an error and gives null for a type without a look.
    const ContentItemConfig* GetConfigFor(ContentItemType type) const;
};

class ContentItemCreatorService {
public:
    explicit ContentItemCreatorService(const ContentItemConfigsModel& configs) : _configs(configs) {}

    /// Reports an error and gives nothing for an unknown code.
    std::optional<ContentItem> CreateFrom(const CustomDataContentItem& entry) const;
    /// The lines that can be created, in order.
    std::vector<ContentItem> CreateFrom(const std::vector<CustomDataContentItem>& entries) const;

private:
    const ContentItemConfigsModel& _configs;
};

} // namespace qd
