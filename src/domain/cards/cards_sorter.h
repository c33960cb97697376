#pragma once

#include "domain/cards/game_card_model.h"

namespace qd {

enum class CardsFilter { Rarity, Level, Default };

namespace CardsSorter {

/// Tiles that are equal under the filter keep their order.
std::vector<GameCardModelPtr> SortCards(std::vector<GameCardModelPtr> cards, CardsFilter filter);

/// -1 when the first card is the stronger, 1 when the second is, 0 on a tie.
int CompareByStrength(const GameCard& first, const GameCard& second);

} // namespace CardsSorter
} // namespace qd
