#pragma once

#include "domain/cards/game_card.h"

namespace qd {

struct CardConfigurations;
struct ItemInstance;

/// Builds cards. For an id that the catalogue does not know, each function logs and gives null, so that one card of
/// a newer version does not cost the player the whole collection.
class GameCardCreatorService {
public:
    GameCardCreatorService(const LevelRequirementsConfiguration& requirements, const CardConfigurations& cards);

    /// Also null for an item whose level is not 0 to 5, or whose card is not of the given kind.
    GameCardPtr CreateOwnedCard(const ItemInstance& item, CardType type) const;
    /// A card at level 0 that a drop has brought, ahead of the next inventory load.
    GameCardPtr CreateOwnedCardLocally(std::string_view playFabId, int quantity) const;
    GameCardPtr CreateOwnedCardLocally(int cardId, int quantity) const;

    GameCardPtr CreateUnownedCardByCardId(int cardId, int quantity, int currentLevel) const;
    GameCardPtr CreateUnownedCardByPlayFabId(std::string_view playFabId, int quantity, int currentLevel) const;

    /// A card on loan, at the highest level.
    GameCardPtr CreateOnboardingCardByCardId2(int cardId) const;
    /// The same card in the form of an owned one, with nothing to pay for its next level.
    GameCardPtr CreateOnboardingCardByCardId(int cardId) const;

private:
    GameCardPtr CreateLocally(const GameCardConfiguration* configuration, int quantity) const;
    GameCardPtr Create(const GameCardConfiguration* configuration, CardHolding holding) const;

    const LevelRequirementsConfiguration& _requirements;
    const CardConfigurations& _cards;
};

} // namespace qd
