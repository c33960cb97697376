/*
 * Looks up catalog items by id with a linear scan and logs the ids it cannot find.
 */
#include "domain/containers/catalog_model.h"

#include "foundation/errors/service_exception.h"
#include "foundation/logging/logger.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Catalog");

} // namespace

const CatalogItem* CatalogModel::FindByPlayFabId(const std::string& itemId) const {
    const auto found = std::ranges::find(CatalogItems, itemId, &CatalogItem::ItemId);
    if (found != CatalogItems.end()) return &*found;
    // Built only for its message and never thrown; callers learn of the miss from the null.
    const CommonServiceException::UnavailableCatalogItem error(itemId);
    Log.Error(error.what());
    return nullptr;
}

} // namespace qd
