/*
 * Fetches the hosted catalog into CatalogModel; on failure the old items and the gate stay as they
 * were and the caller gets the error.
 */
#include "backend/hosted/catalog_service.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("Catalog");
} // namespace

Task<std::expected<void, QDError>> CatalogService::FetchCatalogItems() {
    auto items = co_await _backend.GetCatalogItems();
    if (!items) {
        const QDError error(items.error());
        Log.Error("The catalog request failed. Reason: {}", error.Description);
        co_return std::unexpected(error);
    }
    _catalog.CatalogItems = std::move(*items);
    Log.Info("The catalog request succeeded");
    // Set after the items are stored, so whoever reacts to the gate finds them in place.
    _preconditions.CatalogItemsFetched.Set(true);
    co_return {};
}

} // namespace qd
