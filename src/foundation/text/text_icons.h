#pragma once

#include <string>

#include "foundation/records/enums.h"

/// Icons inside a label's `rich` text.
namespace qd::QuendrelTextIcons {

inline constexpr const char* FontResourceName = "qdicons";
inline constexpr const char* Goals = "<font=\"qdicons\">9</font>";
inline constexpr const char* GlintCoins = "<font=\"qdicons\">C</font>";
inline constexpr const char* Gems = "<font=\"qdicons\">D</font>";
inline constexpr const char* GlintCoinsNoShadow = GlintCoins;
/// Plain text, not an icon.
inline constexpr const char* GlintPoints = "pts";
inline constexpr const char* Fans = "<sprite=0>";
inline constexpr const char* Ads = "<font=\"qdicons\">1</font>";
inline constexpr const char* Energy = "<font=\"qdicons\">B</font>";
inline constexpr const char* EnergyCircle = "<font=\"qdicons\">E</font>";

/// The tag of a character of the icon font.
std::string IconByCharacter(char character);
inline std::string FansIcon() {
    return Fans;
}

/// The currency's icon, a blank and the amount.
std::string FormatForCurrency(Currency currency, int amount);

} // namespace qd::QuendrelTextIcons
