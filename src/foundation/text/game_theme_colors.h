#pragma once

#include <QColor>

#include "foundation/records/enums.h"

/// The colours that stand for something in the game. The plain accents are in the kit's `Theme`.
namespace qd::GameThemeColors {

QColor RarityColor(CardRarity rarity);
/// Throws for real money.
QColor CurrencyColor(Currency currency);
QColor LeagueColor(League league);
/// Of a card's number that shows a difference: a gain, a loss or neither.
QColor CardStatsColor(int difference);

} // namespace qd::GameThemeColors
