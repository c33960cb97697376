/*
 * Builds the two kinds of card and fixes their stats at construction, so a card at another level
 * has to be a new object.
 */
#include "domain/cards/game_card.h"

namespace qd {

StrikerCard::StrikerCard(const qd::StrikerCardConfiguration& configuration, const CardHolding& holding)
    : GameCard(configuration, holding), _attributes(configuration.GetCardAttributes(holding.Level).value()) {}

KeeperCard::KeeperCard(const qd::KeeperCardConfiguration& configuration, const CardHolding& holding)
    : GameCard(configuration, holding), _attributes(configuration.GetCardAttributes(holding.Level).value()) {}

// The cast holds because the constructor accepts no other kind of configuration.
const StrikerCardConfiguration& StrikerCard::StrikerCardConfiguration() const {
    return static_cast<const qd::StrikerCardConfiguration&>(Configuration());
}

const KeeperCardConfiguration& KeeperCard::KeeperCardConfiguration() const {
    return static_cast<const qd::KeeperCardConfiguration&>(Configuration());
}

} // namespace qd
