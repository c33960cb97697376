#include "services/store/store_card_price_computer.h"

#include <cmath>

#include "domain/cards/card_configurations.h"
#include "foundation/errors/service_exception.h"

namespace qd {
namespace {

float DefaultPriceForCardRarity(CardRarity rarity) {
    constexpr std::array prices{5.f, 15.f, 50.f, 150.f, 500.f};
    return prices.at(std::to_underlying(rarity));
}

float MultiplierFor(const std::vector<CardTierMultiplier>& multipliers, int tier) {
    const auto entry = std::ranges::find(multipliers, tier, &CardTierMultiplier::Tier);
    return entry == multipliers.end() ? 1 : entry->Multiplier;
}

} // namespace

float MultiplierFor(const std::vector<CardRarityMultiplier>& multipliers, CardRarity rarity) {
    const auto entry = std::ranges::find(multipliers, rarity, &CardRarityMultiplier::CardRarity);
    return entry == multipliers.end() ? 1 : entry->Multiplier;
}

int StoreCardPriceComputer::CalculatePrice(int gameCardId, int quantity) const {
    const GameCardConfiguration* const card = _cards.GameCardConfigurationByCardId(gameCardId);
    if (!card) throw CommonServiceException::UnavailableCardConfiguration(std::to_string(gameCardId));
    // The backend checks the total, so the order of these single-precision steps matters.
    const float multiplier = MultiplierFor(_config.CardPriceRarityMultipliers, card->Rarity) *
                             MultiplierFor(_config.CardPriceTierMultipliers, card->Tier);
    const float priceOfOne = multiplier * DefaultPriceForCardRarity(card->Rarity);
    return static_cast<int>(std::floor(priceOfOne * static_cast<float>(quantity)));
}

} // namespace qd
