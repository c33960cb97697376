/*
 * Maps the values of strikers and keepers to JSON, the shared fields through the base struct.
 */
#include "domain/cards/card_attributes.h"

#include "platform/runtime/json.h"

namespace qd {
namespace {

// Holds references, so reading the nested object fills the card's own lists.
struct AccuracyZones {
    std::vector<int>& Full;
    std::vector<int>& Reduced;

    void MapJson(JsonMap& map) {
        map("full", Full);
        map("reduced", Reduced);
    }
};

} // namespace

void CardAttributes::MapJson(JsonMap& map) {
    map("id", Id);
    map("level", Level);
    map("power", Power);
    map("hype", Hype);
    map("hypeBonus", HypeBonus);
}

void StrikerCardAttributes::MapJson(JsonMap& map) {
    CardAttributes::MapJson(map);
    map("accuracy", Accuracy);
    // The order matters: green cells are the full zone, red the reduced one.
    AccuracyZones zones{GreenSegments, RedSegments};
    map("accuracyZones", zones);
}

void KeeperCardAttributes::MapJson(JsonMap& map) {
    CardAttributes::MapJson(map);
    map("defenseZone", Reflexes);
}

} // namespace qd
