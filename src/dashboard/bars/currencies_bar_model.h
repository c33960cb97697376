#pragma once

#include <QPointF>

#include "foundation/records/enums.h"
#include "platform/runtime/property.h"
#include "services/store/store_item_data.h"

namespace qd {

/// Asks for icons that fly into the currencies bar, one a unit and 50 at most.
struct EmitCurrenciesEvent {
    qd::Currency Currency;
    int Amount = 0;
    /// Where they start, on the canvas.
    QPointF Position;
};

struct PlayerCurrenciesBarModel {
    Property<int> GlintGems;
    Property<int> GlintCoins;
    Property<int> Energy;
    /// Setting it opens the store, which scrolls to the category and then clears it.
    Property<std::optional<StoreCategory>> QueuedStoreCategoryScroll;
};

} // namespace qd
