/*
 * Joins the four product lists into one stream, which gives a new joined list when one of them
 * changes.
 */
#include "services/store/store_model.h"

namespace qd {

Observable<StoreProducts> StoreModel::StoreProductsStream() const {
    return CombineLatest(MainStoreProducts, RealMoneyStoreProducts, TierStoreProducts, StoreCards)
        .Select([](const std::tuple<StoreProducts, StoreProducts, StoreProducts, StoreProducts>& lists) {
            StoreProducts all;
            // The comma fold runs left to right, so the main products come first and the cards
            // last.
            std::apply([&](const auto&... list) { (all.insert(all.end(), list.begin(), list.end()), ...); }, lists);
            return all;
        });
}

} // namespace qd
