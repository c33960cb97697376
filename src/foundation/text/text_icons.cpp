/*
 * Builds rich text with icons: a single character of the icon font, or a currency's icon before an
 * amount.
 */
#include "foundation/text/text_icons.h"

#include <fmt/format.h>

namespace qd {

std::string QuendrelTextIcons::IconByCharacter(char character) {
    return fmt::format("<font=\"{}\">{}</font>", FontResourceName, character);
}

std::string QuendrelTextIcons::FormatForCurrency(Currency currency, int amount) {
    const auto withIcon = [amount](const char* icon) { return fmt::format("{} {}", icon, amount); };
    switch (currency) {
    case Currency::GlintCoins: return withIcon(GlintCoins);
    case Currency::GlintGems: return withIcon(Gems);
    case Currency::Energy: return withIcon(Energy);
    case Currency::Fans: return withIcon(Fans);
    // Currencies without a case above, such as RealMoney, get this fixed text without the amount.
    default: return "No currency format";
    }
}

} // namespace qd
