/*
 * Builds the store's daily card offer. RefreshStoreCards seeds the shared random source from the
 * UTC date, lets PickCards fill the slots by rule or by chance, turns each card into a store
 * product and publishes the list. Price, tier lock and remaining quantity are worked out when the
 * product is made, so they show the player's state at the last refresh. The sequence of draws
 * decides the offer: one draw more or less changes the slots after it.
 */
#include "services/store/cards_store_unit.h"

#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/cards/inventory_model.h"
#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "foundation/time/time_provider.h"
#include "platform/runtime/random.h"
#include "services/store/store_card_price_computer.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("CardsStoreUnit");

constexpr int MaxDrawsPerSlot = 100;

// A specific card overrides the other filters. Otherwise a filter that is not set matches by
// comparing the card with itself, and the tier range includes both ends: with tiers 2 to 4 and no
// rarity, a tier 3 card of any rarity passes and a tier 5 card does not.
bool Allows(const StoreCardCalculationConfig& rule, const GameCardConfiguration& card) {
    if (const std::string specific = rule.SpecificCardPlayFabId.value_or(""); !specific.empty())
        return card.PlayfabId == specific;
    const bool isInRange = !rule.TierRange || (card.Tier >= rule.TierRange->Min && card.Tier <= rule.TierRange->Max);
    return isInRange && rule.CardRarity().value_or(card.Rarity) == card.Rarity &&
           rule.CardType().value_or(card.CardType()) == card.CardType();
}

} // namespace

// Day 3 of month 2 and day 2 of month 3 both add 5 to the year, so they give the same seed.
int CardsStoreUnit::GetSeed() const {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(_time.UtcNow()));
    return static_cast<int>(unsigned{date.day()} + unsigned{date.month()}) + int{date.year()};
}

std::string CardsStoreUnit::BasicInfo(const GameCardConfiguration& card) {
    return fmt::format("{}, tier: {}, rarity: {}, type: {}", card.PlayfabId, card.Tier, card.Rarity, card.CardType());
}

CardsStoreUnit::CardsStoreUnit(StoreModel& store, const PlayerModel& player, const StoreCardsConfig& config,
                               const CardConfigurations& catalogue, const OnLoanCardsModel& onLoan,
                               const GameCardGetterService& cards, const StoreCardPriceComputer& prices,
                               ITimeProvider& time, Random& random)
    : _store(store), _player(player), _config(config), _catalogue(catalogue), _onLoan(onLoan), _cards(cards),
      _prices(prices), _time(time), _random(random) {}

void CardsStoreUnit::RefreshStoreCards() {
    Log.Info("Calculating card cards for store...");
    StoreProducts products;
    for (const GameCardConfiguration* card : PickCards()) products.push_back(CreateStoreCard(*card));
    _store.StoreCards.ForceSet(std::move(products));
    const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(Time::LocalNow()).time_since_epoch();
    // The source is shared with the rest of the game, whose next draws would otherwise follow from
    // the date. The seed is the millisecond within the current second, 0 to 999.
    _random = Random(static_cast<std::uint64_t>(sinceEpoch.count() % 1000));
}

CardsStoreUnit::Cards CardsStoreUnit::PickCards() {
    // Has to come before the first draw. The catalogue's order counts as well, since cards are
    // drawn by their position in the list.
    _random = Random(static_cast<std::uint64_t>(GetSeed()));
    Cards remaining = _catalogue.AllGameCardConfigurations();
    Cards picked;
    // Slots with a rule come first and the others are random: with two rules, slots 0 and 1 follow
    // them and slots 2 to 5 are drawn from all remaining cards.
    for (std::size_t slot = 0; slot < CardsPerDay; ++slot) {
        const GameCardConfiguration* const card =
            slot < _config.StoreCardCalculationConfigs.size()
                ? PickByRule(_config.StoreCardCalculationConfigs[slot], remaining, picked)
                : Draw(remaining, [](const auto& drawn) { Log.Info("Random card {}", BasicInfo(drawn)); });
        // With no fit card found, the offer ends here with fewer than six cards.
        if (!card) break;
        picked.push_back(card);
        // Keeps a card from being offered twice on one day.
        std::erase(remaining, card);
    }
    return picked;
}

const GameCardConfiguration* CardsStoreUnit::PickByRule(const StoreCardCalculationConfig& rule, const Cards& remaining,
                                                        const Cards& picked) const {
    const std::string specific = rule.SpecificCardPlayFabId.value_or("");
    // The card has left `remaining` by now, so the filter below would find nothing and end in a
    // random card too; this branch gives the log the exact reason. An empty id counts as no
    // specific card.
    if (!specific.empty() && std::ranges::count(picked, specific, &GameCardConfiguration::PlayfabId) > 0) {
        return Draw(remaining, [&](const auto& drawn) {
            Log.Info("Card for config {} already picked, use random card instead: {}", rule.Description(),
                     BasicInfo(drawn));
        });
    }
    Cards allowed = remaining;
    std::erase_if(allowed, [&](const GameCardConfiguration* candidate) { return !Allows(rule, *candidate); });
    // An empty `allowed` gives null without a draw, so the random sequence does not move on before
    // the fallback.
    if (const GameCardConfiguration* const card = Draw(allowed, [&](const auto& drawn) {
            Log.Info("Card for config {}: {}", rule.Description(), BasicInfo(drawn));
        }))
        return card;
    return Draw(remaining, [&](const auto& drawn) {
        Log.Info("Card for config {} not available (non left), use random card instead: {}", rule.Description(),
                 BasicInfo(drawn));
    });
}

// The index is below the upper bound given to Range: three candidates give 0 or 1, and a single
// one gives 0, its only index.
const GameCardConfiguration* CardsStoreUnit::Draw(const Cards& candidates,
                                                  const std::function<void(const GameCardConfiguration&)>& log) const {
    // Each card drawn is logged, an unfit one too before it is drawn again.
    for (int draw = 0; draw < MaxDrawsPerSlot && !candidates.empty(); ++draw) {
        // The last of several candidates is never drawn; changing that would change every day's offer.
        const GameCardConfiguration* const card = candidates[_random.Range(0, static_cast<int>(candidates.size()) - 1)];
        log(*card);
        if (!CardIsUnfitForStore(*card)) return card;
    }
    return nullptr;
}

bool CardsStoreUnit::CardIsUnfitForStore(const GameCardConfiguration& card) const {
    return _onLoan.GetCard(card.CardId) || card.PlayfabId.empty();
}

// A card above the player's tier still enters the offer; it only carries the negated availability
// as a flag.
StoreCardPtr CardsStoreUnit::CreateStoreCard(const GameCardConfiguration& card) const {
    return std::make_shared<StoreCard>(
        card.PlayfabId, VirtualCurrencyPrice{CalculatePriceValue(card), Currency::GlintGems, std::nullopt},
        StoreCategory::Cards, StoreProductWidth::Compact, _cards.GetGameCard(card.CardId),
        !CalculateTierAvailability(card), CalculateAvailableQuantity(card));
}

int CardsStoreUnit::CalculatePriceValue(const GameCardConfiguration& card) const {
    return _prices.CalculatePrice(card.CardId, 1);
}

bool CardsStoreUnit::CalculateTierAvailability(const GameCardConfiguration& card) const {
    // A player at tier 0 is treated as tier 1. At tier 3, cards up to tier 3 are available and a
    // tier 4 card is not.
    return card.Tier <= std::max(_player.Tier.Value(), 1);
}

DateTime CardsStoreUnit::LatestMidnight() const {
    return std::chrono::floor<std::chrono::days>(_time.UtcNow());
}

int CardsStoreUnit::CalculateAvailableQuantity(const GameCardConfiguration& card) const {
    const DateTime midnight = LatestMidnight();
    int bought = 0;
    for (const PurchaseRecord& record : _player.PurchaseHistory.Value())
        if (record.PurchaseRecordId == card.PlayfabId && record.PurchaseDateTime > midnight) bought += record.Quantity;
    // With a daily quantity of 5 and purchases of 2 and 1 since midnight, 2 are left.
    return _config.DailyQuantity(card.Rarity) - bought;
}

} // namespace qd
