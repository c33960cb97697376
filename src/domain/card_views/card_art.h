#pragma once

#include <string>

#include "foundation/records/enums.h"

/// The addresses of the pictures that a card is made of, besides its portrait.
namespace qd::CardArt {

/// The card's own background when it has one, else its rarity's.
std::string Background(CardRarity rarity, const std::string& ownAddress = {});
std::string Frame(CardRarity rarity);

} // namespace qd::CardArt
