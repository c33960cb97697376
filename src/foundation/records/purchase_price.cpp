/*
 * Formats the amount alone, without its currency or discount.
 */
#include "foundation/records/purchase_price.h"

#include "foundation/text/formatting.h"

namespace qd {

std::string VirtualCurrencyPrice::FormattedPrice() const {
    return NumberFormatter::Format(Price);
}

} // namespace qd
