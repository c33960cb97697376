#pragma once

#include <string>

#include "dashboard/purchases/purchase_content.h"

namespace qd {

/// The address of the item's picture: coins and gems have four, by amount. Empty for a card, which shows itself.
std::string PictureOf(const PurchasedItem& item);

} // namespace qd
