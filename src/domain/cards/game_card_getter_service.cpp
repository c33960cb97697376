/*
 * Finds the card to show for an id. A card from the inventory or the loan list is the shared
 * object itself, so changes to it show there too; the fallback is a new card on each call, and
 * only it uses `backup`.
 */
#include "domain/cards/game_card_getter_service.h"

#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/inventory_model.h"

namespace qd {

GameCardPtr GameCardGetterService::GetGameCard(int cardId, BackupStrategy backup) const {
    if (auto owned = _inventory.GetGameCard(cardId)) return owned;
    if (auto lent = _onLoan.GetCard(cardId)) return lent;
    return _creator.CreateUnownedCardByCardId(cardId, backup.Quantity, backup.Level);
}

// The id is translated first, so both overloads search in the same order.
GameCardPtr GameCardGetterService::GetGameCard(std::string_view playFabId, BackupStrategy backup) const {
    const auto* const configuration = _cards.GameCardConfigurationByPlayFabId(playFabId);
    return configuration ? GetGameCard(configuration->CardId, backup) : nullptr;
}

} // namespace qd
