#pragma once

#include <string>

#include "foundation/records/purchase_price.h"
#include "platform/runtime/clock.h"

namespace qd {

namespace NumberFormatter {
/// "1 234 567".
std::string Format(int number);
/// The price text of a multiple of the price, with the currency on the same side.
std::string FormatRealMoneyMultiplied(const RealMoneyPrice& realMoney, int multiplier);
} // namespace NumberFormatter

namespace TimeFormatting {
/// "1d 0h 3m 4s", without the leading units that are zero. A span that has passed is "0s".
std::string CountDownFormat(Seconds span);
} // namespace TimeFormatting

namespace PlayerNameUtils {
/// The name, or for a player without one "Guest" in the current language and the id.
std::string GetDisplayName(const std::string& id, const std::optional<std::string>& displayName);
} // namespace PlayerNameUtils

} // namespace qd
