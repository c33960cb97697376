#pragma once

#include <optional>

#include "domain/cards/card_attributes.h"

namespace qd {

struct CardConfigurations;
struct KeeperCardConfiguration;
struct StrikerCardConfiguration;
struct TutorialMatchConfig;

/// A card's match attributes at a level, without hype where the match has none. Nothing for a level that the card
/// does not have.
struct TutorialCardUtils {
    static std::optional<KeeperCardAttributes> GetKeeperCardAttributes(const KeeperCardConfiguration& card, int level,
                                                                       bool hypeEnabled);
    static std::optional<StrikerCardAttributes> GetStrikerCardAttributes(const StrikerCardConfiguration& card,
                                                                         int level, bool hypeEnabled);
};

/// The cards that the player is lent for a tutorial match, at their best level.
struct TutorialTeam {
    KeeperCardAttributes Keeper;
    std::vector<StrikerCardAttributes> Strikers;

    /// Nothing unless the match names a keeper and three strikers of the catalogue.
    static std::optional<TutorialTeam> Of(const TutorialMatchConfig& match, const CardConfigurations& cards);
};

} // namespace qd
