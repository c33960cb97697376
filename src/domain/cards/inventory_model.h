#pragma once

#include <array>

#include "domain/cards/game_card.h"
#include "domain/content/reward_tickets.h"
#include "platform/runtime/property.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {

struct InventoryModel {
    Property<bool> InventoryLoadedAfterAppStart;
    Property<std::vector<ItemInstance>> DropContainers;
    Property<std::vector<GameCardPtr>> GameCards;
    Property<std::vector<EventRewardTicket>> EventRewardTickets;
    Property<std::vector<WeeklyGroupRewardTicket>> WeeklyGroupRewardTickets;
    /// Each one reloads the inventory.
    Command<> RequestInventoryRefresh;

    /// Null when the player does not own the card.
    GameCardPtr GetGameCard(int cardId) const;
    /// 1 when the player does not own the card.
    int GetCardLevel(int cardId) const;
    /// For after cards were changed in place.
    void PublishGameCards() { GameCards.Notify(); }
};

/// The cards lent for the first matches.
struct OnLoanCardsModel {
    /// The keeper, then the three strikers.
    static constexpr std::array OnBoardingTeam{0, 130, 131, 132};

    Property<std::vector<GameCardPtr>> OnBoardingCards;

    /// Null when the card is not on loan.
    GameCardPtr GetCard(int cardId) const;
};

} // namespace qd
