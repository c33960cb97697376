/*
 * Builds picture addresses from the rarity's name in lower case: a rarity named "Brown" has the
 * frame "cards/frame_brown". A card's own background address is passed through unchanged.
 */
#include "domain/card_views/card_art.h"

#include "platform/runtime/enum_names.h"

namespace qd::CardArt {
namespace {

std::string NameOf(CardRarity rarity) {
    return QString::fromStdString(ToString(rarity)).toLower().toStdString();
}

} // namespace

std::string Background(CardRarity rarity, const std::string& ownAddress) {
    return ownAddress.empty() ? "cards/background_" + NameOf(rarity) : ownAddress;
}

std::string Frame(CardRarity rarity) {
    return "cards/frame_" + NameOf(rarity);
}

} // namespace qd::CardArt
