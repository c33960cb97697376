#pragma once

#include "domain/config/store_cards_config.h"

namespace qd {

struct CardConfigurations;

class StoreCardPriceComputer {
public:
    StoreCardPriceComputer(const StoreCardsConfig& config, const CardConfigurations& cards)
        : _config(config), _cards(cards) {}

    /// In gems. The total is rounded down once, so it can exceed that many times the price of one copy.
    int CalculatePrice(int gameCardId, int quantity) const;

private:
    const StoreCardsConfig& _config;
    const CardConfigurations& _cards;
};

} // namespace qd
