/*
 * Prices a number of copies of one card by the tier and rarity in its configuration.
 */
#include "services/store/store_card_price_computer.h"

#include "domain/cards/card_configurations.h"
#include "foundation/errors/service_exception.h"

namespace qd {

int StoreCardPriceComputer::CalculatePrice(int gameCardId, int quantity) const {
    const GameCardConfiguration* const card = _cards.GameCardConfigurationByCardId(gameCardId);
    // Without a configuration there is no tier or rarity to price by, so no fallback price is
    // given.
    if (!card) throw CommonServiceException::UnavailableCardConfiguration(std::to_string(gameCardId));
    return _config.Price(card->Tier, card->Rarity, quantity);
}

} // namespace qd
