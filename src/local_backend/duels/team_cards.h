#pragma once

#include "domain/cards/card_attributes.h"

namespace qd::server {

class Fields;
struct Services;

// A request names its cards by id and level. Their stats are taken from the catalogue, whatever it claims, and each
// card must be one that the player owns at that level, or one lent to every newcomer at the level it is lent at.
// Anything else refuses the request.

/// The member "keeperCard".
KeeperCardAttributes ReadKeeper(Services& services, const std::string& player, const Fields& team);
/// The member "strikerCards".
std::vector<StrikerCardAttributes> ReadStrikers(Services& services, const std::string& player, const Fields& team);

} // namespace qd::server
