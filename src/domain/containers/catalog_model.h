#pragma once

#include "platform/services/hosted/hosted_records.h"

namespace qd {

/// The hosted backend's item catalog.
struct CatalogModel {
    std::vector<CatalogItem> CatalogItems;

    /// Whether the catalog holds at least one item.
    bool IsProperlyInitialised() const { return !CatalogItems.empty(); }

    /// Logs an error and gives null for an unknown id. The next sign-in replaces the items: do not keep the pointer.
    const CatalogItem* FindByPlayFabId(const std::string& itemId) const;
};

} // namespace qd
