/*
 * Looks up owned and lent cards by id with a linear search. When an id occurs twice, the first
 * card in the list wins.
 */
#include "domain/cards/inventory_model.h"

namespace qd {
namespace {

GameCardPtr FindCard(const std::vector<GameCardPtr>& cards, int cardId) {
    const auto found = std::ranges::find(cards, cardId, &GameCard::CardId);
    return found == cards.end() ? nullptr : *found;
}

} // namespace

GameCardPtr InventoryModel::GetGameCard(int cardId) const {
    return FindCard(GameCards.Value(), cardId);
}

int InventoryModel::GetCardLevel(int cardId) const {
    const auto card = GetGameCard(cardId);
    // An owned card that was never upgraded gives 0, so a missing card ranks above it.
    return card ? card->Level() : 1;
}

GameCardPtr OnLoanCardsModel::GetCard(int cardId) const {
    return FindCard(OnBoardingCards.Value(), cardId);
}

} // namespace qd
