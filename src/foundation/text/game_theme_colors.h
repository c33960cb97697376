#pragma once

#include <QColor>

#include "foundation/records/enums.h"

/// The colours that stand for something in the game. The plain accents are in the kit's `Theme`.
namespace qd::GameThemeColors {

inline const QColor YellowPrimary{"#FFDC00"};
inline const QColor YellowSecondary{"#FFE100"};
inline const QColor YellowGold{"#F3CC00"};
inline const QColor OrangePrimary{"#FAB400"};
inline const QColor BluePrimary{"#00A0FF"};
inline const QColor BlueSecondary{"#3CC8FF"};
inline const QColor PlayerColor{"#0086E1"};
inline const QColor OpponentColor{"#C40000"};
inline const QColor RedPrimary{"#FF0064"};
inline const QColor GreenPrimary{"#00FF96"};
inline const QColor White{Qt::white};
inline const QColor Grey{"#c8c8c8"};
inline const QColor Primary = BluePrimary;
inline const QColor Success = GreenPrimary;
inline const QColor SuccessSecondary{"#3CDC96"};
inline const QColor Fail = RedPrimary;
inline const QColor Warning = YellowPrimary;
inline const QColor Info = BluePrimary;

namespace GameCard {
inline const QColor UpgradeColor{"#ADFC4E"};
inline const QColor ProgressBarColor{"#5E8AB4"};
} // namespace GameCard

namespace CardStats {
inline const QColor PositiveValueColor{"#ADFC4E"};
inline const QColor NegativeValueColor{"#FF0000"};
inline const QColor NeutralValueColor{"#FFFFFF"};
} // namespace CardStats

namespace LeaderboardColors {
inline const QColor Gold{"#F3C501"};
inline const QColor Silver{"#CDCDCD"};
inline const QColor Bronze{"#EDAC6E"};
} // namespace LeaderboardColors

QColor RarityColor(CardRarity rarity);
/// Throws for real money.
QColor CurrencyColor(Currency currency);
QColor LeagueColor(League league);
/// Of a card's number that shows a difference: a gain, a loss or neither.
QColor CardStatsColor(int difference);

} // namespace qd::GameThemeColors
