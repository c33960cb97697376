#pragma once

#include "services/store/store_product.h"

namespace qd {

/// Fills rows of three columns in order: a compact product takes one column, a medium one two, a wide one all.
std::vector<StoreProducts> PackIntoRows(const StoreProducts& products);

} // namespace qd
