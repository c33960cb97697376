#pragma once

#include <vector>

namespace qd {

class JsonMap;

enum class CardType { Striker, Keeper };

/// The values that a card plays a match with. Its JSON is the backend's form.
struct CardAttributes {
    int Id = 0;
    int Level = 0;
    int Power = 0;
    int Hype = 0;
    int HypeBonus = 0;

    void MapJson(JsonMap& map);
};

struct StrikerCardAttributes : CardAttributes {
    /// In percent.
    int Accuracy = 0;
    /// Cell ids with reduced and with full accuracy.
    std::vector<int> RedSegments;
    std::vector<int> GreenSegments;

    void MapJson(JsonMap& map);
};

struct KeeperCardAttributes : CardAttributes {
    /// Reflex indices: cells around the one that the keeper chose.
    std::vector<int> Reflexes;

    void MapJson(JsonMap& map);
};

} // namespace qd
