/*
 * Looks up a store category's configuration by its id and logs an error when there is none.
 */
#include "dashboard_pages/store/store_page_model.h"

#include "foundation/logging/logger.h"
#include "services/store/store_exception.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("Store");
}

const StoreCategoryConfig* StoreCategoryConfigsModel::Configuration(const std::string& productId,
                                                                    const std::string& categoryId) const {
    // Takes the first match, so of two configurations with the same id the later one is never
    // found.
    const auto config = std::ranges::find(Configurations, categoryId, &StoreCategoryConfig::Id);
    // Points into Configurations, so changing that vector can invalidate the result.
    if (config != Configurations.end()) return &*config;
    const StoreException::UnavailableStoreCategoryConfiguration error(categoryId);
    Log.Error("Unable to find StoreCategoryConfiguration for product {}. {}  {}", productId, error.Description(),
              error.Suggestion());
    return nullptr;
}

} // namespace qd
