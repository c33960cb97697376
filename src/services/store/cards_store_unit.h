#pragma once

#include <functional>

#include "services/store/store_units.h"

namespace qd {

class GameCardGetterService;
class ITimeProvider;
class Random;
class StoreCardPriceComputer;
struct CardConfigurations;
struct OnLoanCardsModel;
struct StoreCardCalculationConfig;
struct StoreCardsConfig;

/// Offers six cards a day, the same ones to everybody, chosen from the UTC date.
class CardsStoreUnit final : public StoreUnit {
public:
    static constexpr std::size_t CardsPerDay = 6;

    CardsStoreUnit(StoreModel& store, const PlayerModel& player, const StoreCardsConfig& config,
                   const CardConfigurations& catalogue, const OnLoanCardsModel& onLoan,
                   const GameCardGetterService& cards, const StoreCardPriceComputer& prices, ITimeProvider& time,
                   Random& random);

    void InitializeStoreUnit() override { RefreshStoreCards(); }
    void RefreshStoreOffer() override { RefreshStoreCards(); }
    /// Draws from the game's source of chance, seeded from the date, and seeds it from the clock afterwards.
    void RefreshStoreCards();

    /// Day, month and year of the UTC date added, so that some dates share their cards.
    int GetSeed() const;
    /// On loan to the player, or not in the catalog.
    bool CardIsUnfitForStore(const GameCardConfiguration& card) const;
    static std::string BasicInfo(const GameCardConfiguration& card);
    /// Of one copy, in gems.
    int CalculatePriceValue(const GameCardConfiguration& card) const;
    /// What the player may still buy today; below 0 once the day's cap is passed.
    int CalculateAvailableQuantity(const GameCardConfiguration& card) const;
    /// Tiers 0 and 1 are open to everybody, a higher one from the player's reaching it.
    bool CalculateTierAvailability(const GameCardConfiguration& card) const;
    /// The start of the UTC date, from which the day's cap counts.
    DateTime LatestMidnight() const;

private:
    using Cards = std::vector<const GameCardConfiguration*>;

    Cards PickCards();
    /// A slot's rule gives way to a random card when its card is already picked or none is left.
    const GameCardConfiguration* PickByRule(const StoreCardCalculationConfig& rule, const Cards& remaining,
                                            const Cards& picked) const;
    /// Null when none of the candidates is fit for the store. Bounded, as a list of unfit cards would be drawn for
    /// ever.
    const GameCardConfiguration* Draw(const Cards& candidates,
                                      const std::function<void(const GameCardConfiguration&)>& log) const;
    StoreCardPtr CreateStoreCard(const GameCardConfiguration& card) const;

    StoreModel& _store;
    const PlayerModel& _player;
    const StoreCardsConfig& _config;
    const CardConfigurations& _catalogue;
    const OnLoanCardsModel& _onLoan;
    const GameCardGetterService& _cards;
    const StoreCardPriceComputer& _prices;
    ITimeProvider& _time;
    Random& _random;
};

} // namespace qd
