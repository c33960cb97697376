/*
 * Maps game enumerations to fixed colours. Each table is built once, at the first call, and then
 * only read; a value without an entry makes at() throw std::out_of_range, so a new enumerator
 * needs an entry before it is shown.
 */
#include "foundation/text/game_theme_colors.h"

#include <map>

namespace qd {

QColor GameThemeColors::RarityColor(CardRarity rarity) {
    using enum CardRarity;
    static const std::map<CardRarity, QColor> colors{
        {Brown, "#413024"}, {Green, "#00FFA2"}, {Silver, "#AFC8C8"}, {Gold, "#F3BF01"}, {Diamond, "#C800FF"}};
    return colors.at(rarity);
}

// RealMoney has no entry, so callers must handle it before they come here.
QColor GameThemeColors::CurrencyColor(Currency currency) {
    using enum Currency;
    static const std::map<Currency, QColor> colors{
        {Energy, "#00FF91"}, {GlintCoins, "#FFE600"}, {Fans, "#FFFFFF"}, {GlintGems, "#0071FF"}};
    return colors.at(currency);
}

QColor GameThemeColors::LeagueColor(League league) {
    using enum League;
    static const std::map<League, QColor> colors{{Talent, "#00DCB4"},     {Pro, "#00AAC8"},    {Hero, "#0078DC"},
                                                 {WorldClass, "#6450FF"}, {Legend, "#9632FA"}, {Academy, "#D90063"}};
    return colors.at(league);
}

QColor GameThemeColors::CardStatsColor(int difference) {
    // Only the sign counts: 5 and 1 look the same, and 0 is neutral.
    if (difference > 0) return CardStats::PositiveValueColor;
    return difference < 0 ? CardStats::NegativeValueColor : CardStats::NeutralValueColor;
}

} // namespace qd
