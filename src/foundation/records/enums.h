/*
 * Holds plain enumerations without explicit values: they count from 0 in order, so inserting a
 * name renumbers those after it.
 */
#pragma once

namespace qd {

enum class Currency { RealMoney, GlintCoins, GlintGems, Energy, Fans };

enum class CardRarity { Brown, Green, Silver, Gold, Diamond };

enum class League { Talent, Pro, Hero, WorldClass, Legend, Academy };

enum class EnvironmentPurpose { Local, Development, Staging, QA, Production };

enum class GuideId { FirstPackStartUnlocking, FirstPackOpen, CardUpgrade, CardAssign };

} // namespace qd
