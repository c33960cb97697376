/*
 * Turns values and enumeration names into texts and colours for views, keeping no state. Each name
 * is parsed first, then looked up, and one that does not parse gets a fallback.
 */
#include "foundation/text/display.h"

#include "foundation/text/formatting.h"
#include "foundation/text/game_theme_colors.h"
#include "foundation/text/text_icons.h"
#include "platform/runtime/enum_names.h"

namespace qd {
namespace {

Currency CurrencyNamed(const QString& name) {
    // An unknown name becomes RealMoney, which gives white as a colour and "No currency format" as
    // a text.
    return ParseEnum<Currency>(name.toStdString()).value_or(Currency::RealMoney);
}

} // namespace

QString Display::number(int number) const {
    return QString::fromStdString(NumberFormatter::Format(number));
}

QString Display::countdown(double seconds) const {
    // NaN and infinities count as 0, since converting them to whole seconds is undefined.
    return QString::fromStdString(TimeFormatting::CountDownFormat(Seconds(std::isfinite(seconds) ? seconds : 0)));
}

QString Display::currency(const QString& currency, int amount) const {
    return QString::fromStdString(QuendrelTextIcons::FormatForCurrency(CurrencyNamed(currency), amount));
}

QColor Display::rarityColor(const QString& rarity) const {
    return ParseEnum<CardRarity>(rarity.toStdString()).transform(GameThemeColors::RarityColor).value_or(Qt::white);
}

QColor Display::rarityLight(const QString& rarity) const {
    const QColor color = rarityColor(rarity);
    // Only the brightness is raised: Brown, #413024, goes from a value of about 0.25 to 0.85.
    return QColor::fromHsvF(color.hsvHueF(), color.hsvSaturationF(), std::max(color.valueF(), 0.85f));
}

QColor Display::currencyColor(const QString& currency) const {
    const Currency named = CurrencyNamed(currency);
    // RealMoney is caught here because the table has no entry for it.
    return named == Currency::RealMoney ? Qt::white : GameThemeColors::CurrencyColor(named);
}

QColor Display::leagueColor(const QString& league) const {
    return ParseEnum<League>(league.toStdString()).transform(GameThemeColors::LeagueColor).value_or(Qt::white);
}

} // namespace qd
