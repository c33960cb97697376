#pragma once

#include <optional>

#include "domain/cards/card_attributes.h"

namespace qd {

struct CardConfigurations;
struct TutorialMatchConfig;

/// The cards that the player is lent for a tutorial match, at their best level.
struct TutorialTeam {
    KeeperCardAttributes Keeper;
    std::vector<StrikerCardAttributes> Strikers;

    /// Nothing unless the match names a keeper and three strikers of the catalogue.
    static std::optional<TutorialTeam> Of(const TutorialMatchConfig& match, const CardConfigurations& cards);
};

} // namespace qd
