#pragma once

#include "local_backend/economy/economy_data.h"

namespace qd {
class Random;
}

namespace qd::server {

class Catalog;

struct RolledDrop {
    int Coins = 0;
    /// Item id and copies, one entry a card, the rarest last.
    std::vector<std::pair<std::string, int>> Cards;
};

/// Draws what a drop table yields in a tier. No card is of a higher tier than that.
class DropRoller {
public:
    DropRoller(const Catalog& catalog, Random& random) : _catalog(catalog), _random(random) {}

    RolledDrop Roll(const DropTable& table, int tier);

private:
    int Amount(const DropTable& table, const std::vector<int>& range, int tier);
    std::string DrawRarity(const Amounts& weights);
    std::string DrawCard(const std::string& rarity, int tier);

    const Catalog& _catalog;
    Random& _random;
};

} // namespace qd::server
