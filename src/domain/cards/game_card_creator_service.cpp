/*
 * Builds cards from inventory items, catalogue ids and onboarding ids. Each public function looks
 * up the configuration and fills a `CardHolding`, and `Create` then adds the upgrade cost and
 * picks the class. A missing configuration travels through as null, while a `ServiceException`
 * from the requirements table reaches the caller. The cards keep a reference to their
 * configuration, so the catalogue must outlive them.
 */
#include "domain/cards/game_card_creator_service.h"

#include <charconv>

#include "domain/cards/card_configurations.h"
#include "foundation/errors/service_exception.h"
#include "foundation/logging/logger.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Inventory");

// An item without the entry is at level 0, while an unreadable or out-of-range level gives
// nullopt. "3" gives 3; "3x" stops before the end of the text and "6" is above the highest level,
// so both are refused.
std::optional<int> LevelOf(const ItemInstance& item) {
    const auto entry = item.CustomData.find("level");
    if (entry == item.CustomData.end()) return 0;
    const std::string& text = entry->second;
    // `from_chars` leaves the value alone when it fails. For an empty text the end pointer
    // matches, and only this -1 tells the failure from a real level 0.
    int level = -1;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), level);
    if (parsed.ptr != text.data() + text.size() || level < 0 || level > GameCard::MaxLevel) return std::nullopt;
    return level;
}

} // namespace

// The country codes are checked once here, before this service builds a card.
GameCardCreatorService::GameCardCreatorService(const LevelRequirementsConfiguration& requirements,
                                               const CardConfigurations& cards)
    : _requirements(requirements), _cards(cards) {
    _cards.VerifyCountryCodes();
}

GameCardPtr GameCardCreatorService::CreateOwnedCard(const ItemInstance& item, CardType type) const {
    const auto* const configuration = _cards.GameCardConfigurationByPlayFabId(item.ItemId);
    if (!configuration) return nullptr;
    const auto level = LevelOf(item);
    if (!level || configuration->CardType() != type) {
        Log.Error("Inventory item {} is not a {} card of level 0 to {}", item.ItemId, type, GameCard::MaxLevel);
        return nullptr;
    }

    // From level 1 on, one of the backend's copies is the card itself.
    const int quantityOnPlayFab = item.RemainingUses.value_or(1);
    // An item without a count stands for one copy. With 4 copies at level 2, Quantity is 3 and
    // CardQuantityOnPlayFab 4; at level 0 both are 4.
    try {
        return Create(configuration, {.Ownership = CardOwnership::Owned,
                                      .InstanceId = item.ItemInstanceId,
                                      .Quantity = quantityOnPlayFab - (*level > 0 ? 1 : 0),
                                      .CardQuantityOnPlayFab = quantityOnPlayFab,
                                      .Level = *level});
    } catch (const ServiceException& error) {
        Log.Error("Failed to create GoalkeeperCard for {}. {}. {}", item.ItemId, error.Description(),
                  error.Suggestion());
        throw;
    }
}

GameCardPtr GameCardCreatorService::CreateOwnedCardLocally(std::string_view playFabId, int quantity) const {
    return CreateLocally(_cards.GameCardConfigurationByPlayFabId(playFabId), quantity);
}

GameCardPtr GameCardCreatorService::CreateOwnedCardLocally(int cardId, int quantity) const {
    return CreateLocally(_cards.GameCardConfigurationByCardId(cardId), quantity);
}

// Ownership and InstanceId keep their defaults, so the card is unowned whatever its quantity, and
// never calls for an upgrade.
GameCardPtr GameCardCreatorService::CreateUnownedCardByCardId(int cardId, int quantity, int currentLevel) const {
    return Create(_cards.GameCardConfigurationByCardId(cardId), {.Quantity = quantity, .Level = currentLevel});
}

GameCardPtr GameCardCreatorService::CreateUnownedCardByPlayFabId(std::string_view playFabId, int quantity,
                                                                 int currentLevel) const {
    return Create(_cards.GameCardConfigurationByPlayFabId(playFabId), {.Quantity = quantity, .Level = currentLevel});
}

// `Owned()` is false for a card on loan, so code that asks for ownership treats it like an unowned
// one.
GameCardPtr GameCardCreatorService::CreateOnboardingCardByCardId2(int cardId) const {
    return Create(_cards.GameCardConfigurationByCardId(cardId),
                  {.Ownership = CardOwnership::OnLoan, .Quantity = 1, .Level = GameCard::MaxLevel});
}

// The instance id is made up from the card id, such as "OnBoarding130", and does not come from an
// inventory item.
GameCardPtr GameCardCreatorService::CreateOnboardingCardByCardId(int cardId) const {
    return Create(_cards.GameCardConfigurationByCardId(cardId), {.Ownership = CardOwnership::Owned,
                                                                 .InstanceId = fmt::format("OnBoarding{}", cardId),
                                                                 .Quantity = 1,
                                                                 .CardQuantityOnPlayFab = 1,
                                                                 .Level = GameCard::MaxLevel});
}

// Both counts are equal because the level stays 0, where no copy is the card itself. The handler
// can read `configuration` because `Create` returns early on null and so cannot throw for it.
GameCardPtr GameCardCreatorService::CreateLocally(const GameCardConfiguration* configuration, int quantity) const {
    try {
        return Create(configuration,
                      {.Ownership = CardOwnership::Owned, .Quantity = quantity, .CardQuantityOnPlayFab = quantity});
    } catch (const ServiceException& error) {
        Log.Error("Failed to locally create GoalkeeperCard for {}. {}", configuration->PlayfabId, error.what());
        throw;
    }
}

GameCardPtr GameCardCreatorService::Create(const GameCardConfiguration* configuration, CardHolding holding) const {
    if (!configuration) return nullptr;
    // The table is asked for the level to be reached: a card at level 2 gets the cost of level 3.
    // At the highest level the lookup is skipped and the cost stays zero.
    if (holding.Level < GameCard::MaxLevel)
        holding.NextLevelRequirements =
            _requirements.GetNextLevelRequirements(configuration->Rarity, holding.Level + 1);
    // The pointer cast gives null for a card that is not a keeper. The reference cast below throws
    // `std::bad_cast` if the configuration is not a striker's either.
    if (const auto* keeper = dynamic_cast<const KeeperCardConfiguration*>(configuration))
        return std::make_shared<KeeperCard>(*keeper, holding);
    return std::make_shared<StrikerCard>(dynamic_cast<const StrikerCardConfiguration&>(*configuration), holding);
}

} // namespace qd
