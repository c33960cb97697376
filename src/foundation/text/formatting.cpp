#include "foundation/text/formatting.h"

#include <cmath>
#include <fmt/format.h>

namespace qd {
namespace {

constexpr std::string_view Digits = "0123456789";

/// Halves go to the even cent. Prices have at most four decimals, so the product is exact.
std::int64_t MultiplyToCents(double value, int multiplier) {
    return std::llrint(static_cast<double>(std::llround(value * 10'000) * multiplier) / 100);
}

/// The mark between units and cents in a number such as "1.234,56"; three digits after a mark are a group.
std::optional<char> DecimalMark(std::string_view number, double value) {
    const auto mark = number.find_last_of(".,");
    if (mark == number.npos || (number.size() - mark == 4 && value == std::floor(value))) return std::nullopt;
    return number[mark];
}

} // namespace

std::string NumberFormatter::Format(int number) {
    std::string text = std::to_string(std::abs(std::int64_t{number}));
    const std::size_t digits = text.size();
    for (const std::size_t group : {3, 6})
        if (digits > group) text.insert(digits - group, " ");
    return number < 0 ? "-" + text : text;
}

std::string NumberFormatter::FormatRealMoneyMultiplied(const RealMoneyPrice& realMoney, int multiplier) {
    const std::string& text = realMoney.LocalizedPriceString;
    const auto start = std::min(text.find_first_of(Digits), text.size());
    const auto end = start < text.size() ? text.find_last_of(Digits) + 1 : start;
    const auto mark = DecimalMark(std::string_view(text).substr(start, end - start), realMoney.LocalizedPriceValue);

    const std::int64_t cents = MultiplyToCents(realMoney.LocalizedPriceValue, multiplier);
    std::string number = std::to_string(cents / 100);
    if (mark || cents % 100 != 0) number += fmt::format("{}{:02}", mark.value_or('.'), cents % 100);
    return text.substr(0, start) + number + text.substr(end);
}

std::string TimeFormatting::CountDownFormat(Seconds span) {
    const auto total = static_cast<std::int64_t>(std::max(span.count(), 0.0));
    const auto days = total / 86'400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    if (days != 0) return fmt::format("{}d {}h {}m {}s", days, hours, minutes, seconds);
    if (hours != 0) return fmt::format("{}h {}m {}s", hours, minutes, seconds);
    if (minutes != 0) return fmt::format("{}m {}s", minutes, seconds);
    return fmt::format("{}s", seconds);
}

std::string PlayerNameUtils::GetDisplayName(const std::string& id, const std::optional<std::string>& displayName) {
    return displayName && !displayName->empty() ? *displayName : "Guest " + id;
}

} // namespace qd
