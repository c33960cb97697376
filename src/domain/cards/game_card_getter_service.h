#pragma once

#include "domain/cards/game_card.h"

namespace qd {

class GameCardCreatorService;
struct CardConfigurations;
struct InventoryModel;
struct OnLoanCardsModel;

/// How to show a card that the player neither owns nor has on loan.
struct BackupStrategy {
    int Quantity = 0;
    int Level = 0;
};

/// Resolves an id to the player's own card, else the lent one, else an unowned one. Null for an unknown id.
class GameCardGetterService {
public:
    GameCardGetterService(const InventoryModel& inventory, const OnLoanCardsModel& onLoan,
                          const CardConfigurations& cards, const GameCardCreatorService& creator)
        : _inventory(inventory), _onLoan(onLoan), _cards(cards), _creator(creator) {}

    GameCardPtr GetGameCard(int cardId, BackupStrategy backup = {}) const;
    GameCardPtr GetGameCard(std::string_view playFabId, BackupStrategy backup = {}) const;

private:
    const InventoryModel& _inventory;
    const OnLoanCardsModel& _onLoan;
    const CardConfigurations& _cards;
    const GameCardCreatorService& _creator;
};

} // namespace qd
