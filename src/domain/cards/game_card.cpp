#include "domain/cards/game_card.h"

namespace qd {

StrikerCard::StrikerCard(const StrikerCardConfiguration& configuration, const CardHolding& holding)
    : GameCard(configuration, holding), _attributes(configuration.GetCardAttributes(holding.Level).value()) {}

KeeperCard::KeeperCard(const KeeperCardConfiguration& configuration, const CardHolding& holding)
    : GameCard(configuration, holding), _attributes(configuration.GetCardAttributes(holding.Level).value()) {}

} // namespace qd
