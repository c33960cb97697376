#pragma once

#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/cards/inventory_model.h"
#include "domain/cards/level_requirements.h"

namespace qd {

/// The shipped catalogue and the services that make and find a player's cards, over an empty inventory.
struct PlayerCards {
    CardConfigurations Cards = CardConfigurations::Load();
    const LevelRequirementsConfiguration Requirements = LevelRequirementsConfiguration::Load();
    const GameCardCreatorService Creator{Requirements, Cards};
    InventoryModel Inventory;
    OnLoanCardsModel OnLoan;
    const GameCardGetterService Getter{Inventory, OnLoan, Cards, Creator};
};

} // namespace qd
