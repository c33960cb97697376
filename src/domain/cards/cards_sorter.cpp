/*
 * Orders card tiles by a pair of integers and ranks two cards by their stats.
 */
#include "domain/cards/cards_sorter.h"

namespace qd::CardsSorter {
namespace {

// Smaller pairs come first, so rarity and level are negated to put high values in front: level 4,
// tier 2 gives {-4, 2}, ahead of {-3, 1}.
std::pair<int, int> SortKey(const GameCardModel& card, CardsFilter filter) {
    const int rarity = std::to_underlying(card.CardRarity);
    switch (filter) {
    case CardsFilter::Rarity: return {-rarity, card.Tier};
    case CardsFilter::Level: return {-card.Level, card.Tier};
    case CardsFilter::Default: return {card.Tier, rarity};
    }
    throw std::invalid_argument("Unknown cards filter");
}

auto Strength(const GameCard& card) {
    return std::tuple(card.Skill(), card.Hype(), card.Bonus(), card.Accuracy());
}

} // namespace

std::vector<GameCardModelPtr> SortCards(std::vector<GameCardModelPtr> cards, CardsFilter filter) {
    std::multimap<std::pair<int, int>, GameCardModelPtr> sorted;
    for (const GameCardModelPtr& card : cards) sorted.emplace(SortKey(*card, filter), card);
    // The map holds its own pointer for each tile, so `cards` can be overwritten from the start.
    for (auto place = cards.begin(); const auto& [key, card] : sorted) *place++ = card;
    return cards;
}

int CompareByStrength(const GameCard& first, const GameCard& second) {
    // Tuples compare from the left: Hype counts only when Skill is equal.
    const auto order = Strength(first) <=> Strength(second);
    if (order == 0) return 0;
    return order > 0 ? -1 : 1;
}

} // namespace qd::CardsSorter
