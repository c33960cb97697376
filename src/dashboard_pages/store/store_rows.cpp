/*
 * Packs products greedily, adding to the last row alone, so their order is kept and gaps in
 * earlier rows stay open.
 */
#include "dashboard_pages/store/store_rows.h"

#include <utility>

namespace qd {

std::vector<StoreProducts> PackIntoRows(const StoreProducts& products) {
    constexpr int ColumnsInRow = 3;
    std::vector<StoreProducts> rows;
    // Starting at 0 makes the first product open a row, so rows.back() is valid.
    int freeColumns = 0;
    for (const StoreProductPtr& product : products) {
        const int columns = std::to_underlying(product->Width) + 1;
        // Compact, wide, compact gives three rows: the wide one needs 3 columns where 2 are free,
        // and then leaves none.
        if (columns > freeColumns) {
            rows.emplace_back();
            freeColumns = ColumnsInRow;
        }
        rows.back().push_back(product);
        freeColumns -= columns;
    }
    return rows;
}

} // namespace qd
