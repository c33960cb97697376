#pragma once

#include "domain/cards/card_attributes.h"

namespace qd::server {

class Catalog;
class Fields;

// A request names its cards by id and level. Their stats are taken from the catalogue, whatever it claims,
// and a card that the catalogue does not have refuses the request.

/// The member "keeperCard".
KeeperCardAttributes ReadKeeper(const Fields& team, const Catalog& catalog);
/// The member "strikerCards".
std::vector<StrikerCardAttributes> ReadStrikers(const Fields& team, const Catalog& catalog);

} // namespace qd::server
