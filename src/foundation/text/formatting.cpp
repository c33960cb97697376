#include "foundation/text/formatting.h"

#include <cmath>
#include <fmt/format.h>

#include "foundation/text/localization.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

constexpr std::string_view Digits = "0123456789";

/// A decimal number as a whole count of its smallest unit, as a price is multiplied and rounded.
struct Decimal {
    std::int64_t Units = 0;
    int Scale = 0;
};

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

/// Prices have at most four decimals, so the value is exact.
Decimal ToDecimal(double value) {
    const std::string text = fmt::format("{}", value);
    const auto point = text.find('.');
    const int scale = point == text.npos ? 0 : std::min(static_cast<int>(text.size() - point - 1), 4);
    return {std::llround(value * static_cast<double>(PowerOfTen(scale))), scale};
}

/// Halves go to the even neighbour.
Decimal RoundToCents(Decimal number) {
    if (number.Scale <= 2) return number;
    const std::int64_t divisor = PowerOfTen(number.Scale - 2);
    std::int64_t units = number.Units / divisor;
    const std::int64_t rest = number.Units % divisor;
    if (2 * rest > divisor || (2 * rest == divisor && units % 2 != 0)) ++units;
    return {units, 2};
}

/// The number's own text, with a point.
std::string TextOf(Decimal number) {
    if (number.Scale == 0) return std::to_string(number.Units);
    const std::int64_t power = PowerOfTen(number.Scale);
    return fmt::format("{}.{:0{}}", number.Units / power, number.Units % power, number.Scale);
}

void RemoveAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); !part.empty() && at != text.npos; at = text.find(part, at))
        text.erase(at, part.size());
}

/// The mark between units and cents in a number such as "1.234,56"; three digits after a mark are a group.
std::optional<char> DecimalMark(std::string_view number, double value) {
    const auto mark = number.find_last_of(".,");
    if (mark == number.npos || (number.size() - mark == 4 && value == std::floor(value))) return std::nullopt;
    return number[mark];
}

/// Where the number stands in a price text: from its first digit to its last.
struct NumberSpan {
    std::size_t Start = 0, End = 0;
};

NumberSpan FindNumber(std::string_view text) {
    const auto start = std::min(text.find_first_of(Digits), text.size());
    return {start, start < text.size() ? text.find_last_of(Digits) + 1 : start};
}

/// The multiple in place of the number as the store wrote it, with its marks.
std::string ReplaceNumber(const RealMoneyPrice& realMoney, NumberSpan span, Decimal rounded) {
    const std::string& text = realMoney.LocalizedPriceString;
    const std::string_view written = std::string_view(text).substr(span.Start, span.End - span.Start);
    const auto mark = DecimalMark(written, realMoney.LocalizedPriceValue);
    const std::int64_t cents = rounded.Units * PowerOfTen(2 - rounded.Scale);
    std::string number = std::to_string(cents / 100);
    if (mark || cents % 100 != 0) number += fmt::format("{}{:02}", mark.value_or('.'), cents % 100);
    return text.substr(0, span.Start) + number + text.substr(span.End);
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
    const Decimal value = ToDecimal(realMoney.LocalizedPriceValue);
    const std::string valueText = TextOf(value);
    const Decimal multiplied{value.Units * multiplier, value.Scale};
    const Decimal rounded = RoundToCents(multiplied);
    std::string currency = text;
    RemoveAll(currency, valueText);
    const auto found = text.find(currency);
    const int position = found == text.npos ? -1 : static_cast<int>(found);

    const NumberSpan span = FindNumber(text);
    const bool isPlain =
        text.substr(span.Start, span.End - span.Start) == valueText && (span.Start == 0 || span.End == text.size());
    // Taken out by its plain text, a number written otherwise or between two symbols would garble the price.
    const std::string result = !isPlain        ? ReplaceNumber(realMoney, span, rounded)
                               : position >= 1 ? TextOf(rounded) + currency
                                               : currency + TextOf(rounded);

    Console::Write(LogType::Log, "[DISCOUNT] original price value: " + valueText);
    Console::Write(LogType::Log, "[DISCOUNT] original price text: " + text);
    Console::Write(LogType::Log, fmt::format("[DISCOUNT] multiplier: {}", multiplier));
    Console::Write(LogType::Log, "[DISCOUNT] multiplied price value: " + TextOf(multiplied));
    Console::Write(LogType::Log, "[DISCOUNT] multiplied price value rounded to two decimals: " + TextOf(rounded));
    Console::Write(LogType::Log,
                   fmt::format("[DISCOUNT] currency symbol text: {} and its index in regex {}", currency, position));
    Console::Write(LogType::Log, "[DISCOUNT] actually used text: " + result);
    return result;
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
    return displayName && !displayName->empty() ? *displayName : Localization::GetTranslation("Guest") + " " + id;
}

} // namespace qd
