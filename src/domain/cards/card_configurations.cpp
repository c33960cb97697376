/*
 * Loads the card catalogue and answers lookups by catalog id, card id or country code. The lookups
 * for one kind of card go through the general ones and then narrow the type, so errors are logged
 * in a single place for each kind of id. Results are pointers into the catalogue's own vectors:
 * they hold as long as the catalogue lives and its lists are not changed.
 */
#include "domain/cards/card_configurations.h"

#include "foundation/errors/service_exception.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/json.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("CardConfigurations");
const Logger CountryLog = Logging::GetLog("CountryConfigurations");

// The exception type is used for its message and is not thrown; callers get null instead.
void LogMissingCard(const std::string& unableToFindBy) {
    const CommonServiceException::UnavailableCardConfiguration error(unableToFindBy);
    Log.Error("Unable to find GameCardConfiguration. {}", error.what());
}

// Compares one member, given as a member pointer, across both lists in a linear search. Strikers
// come first, so if a striker and a keeper shared an id, the striker would be found.
template <class Member, class Value>
const GameCardConfiguration* Find(const CardConfigurations& cards, Member member, Value value) {
    for (const GameCardConfiguration& striker : cards.Strikers)
        if (striker.*member == value) return &striker;
    for (const GameCardConfiguration& keeper : cards.Keepers)
        if (keeper.*member == value) return &keeper;
    return nullptr;
}

} // namespace

void CountryConfig::MapJson(JsonMap& map) {
    map("countryCode", CountryCode);
    map("fullCountryName", FullCountryName);
    map("flagImageAddress", FlagImageAddress);
}

const CountryConfig* CountryConfigsModel::GetConfigByCountryCode(std::string_view countryCode) const {
    // The match is exact, including upper and lower case, and the first of several equal codes
    // wins.
    const auto found = std::ranges::find(Countries, countryCode, &CountryConfig::CountryCode);
    if (found != Countries.end()) return &*found;
    const CommonServiceException::UnavailableCountryConfig error;
    CountryLog.Error("Unable to find CountryConfig for country code {}. {}. {}", countryCode, error.Description(),
                     error.Suggestion());
    return nullptr;
}

CardConfigurations CardConfigurations::Load() {
    // Each call reads and parses the file anew and returns a separate catalogue, with its own
    // cards behind its pointers.
    return FromJsonText<CardConfigurations>(Assets::ReadText("data/cards.json"));
}

std::vector<const GameCardConfiguration*> CardConfigurations::AllGameCardConfigurations() const {
    std::vector<const GameCardConfiguration*> all;
    all.reserve(Strikers.size() + Keepers.size());
    // The loops go by reference, because the address of a copy would dangle once the loop moved
    // on.
    for (const auto& striker : Strikers) all.push_back(&striker);
    for (const auto& keeper : Keepers) all.push_back(&keeper);
    return all;
}

const GameCardConfiguration* CardConfigurations::GameCardConfigurationByPlayFabId(std::string_view playFabId) const {
    // The cards lent for the first matches have no catalog id: an empty id would find one of them, a wrong card.
    if (const auto* card = Find(*this, &GameCardConfiguration::PlayfabId, playFabId); card && !playFabId.empty())
        return card;
    // An empty id ends up here too, so it is logged like an unknown one.
    LogMissingCard(fmt::format("playFabId {}", playFabId));
    return nullptr;
}

const GameCardConfiguration* CardConfigurations::GameCardConfigurationByCardId(int cardId) const {
    if (const auto* card = Find(*this, &GameCardConfiguration::CardId, cardId)) return card;
    LogMissingCard(fmt::format("cardId {}", cardId));
    return nullptr;
}

const StrikerCardConfiguration*
CardConfigurations::StrikerCardConfigurationByPlayFabId(std::string_view playFabId) const {
    // A dynamic_cast of null is null, so a failed lookup passes straight through, already logged.
    // A keeper's id gives null here without a log entry, since the card itself was found.
    return dynamic_cast<const StrikerCardConfiguration*>(GameCardConfigurationByPlayFabId(playFabId));
}

const KeeperCardConfiguration*
CardConfigurations::KeeperCardConfigurationByPlayFabId(std::string_view playFabId) const {
    return dynamic_cast<const KeeperCardConfiguration*>(GameCardConfigurationByPlayFabId(playFabId));
}

const StrikerCardConfiguration* CardConfigurations::StrikerCardConfigurationByCardId(int cardId) const {
    // Asking for a striker with a keeper's card id gives null, so callers must check the result
    // even for an id known to exist.
    return dynamic_cast<const StrikerCardConfiguration*>(GameCardConfigurationByCardId(cardId));
}

const KeeperCardConfiguration* CardConfigurations::KeeperCardConfigurationByCardId(int cardId) const {
    return dynamic_cast<const KeeperCardConfiguration*>(GameCardConfigurationByCardId(cardId));
}

void CardConfigurations::VerifyCountryCodes() const {
    for (const auto* card : AllGameCardConfigurations()) {
        // A card may have no country, so an empty code is skipped. An unknown code is logged
        // twice: by the lookup, which knows just the code, and below with the card's last name.
        if (card->CountryCode.empty() || CountryConfigsModel.GetConfigByCountryCode(card->CountryCode)) continue;
        Log.Error("Invalid country code {} for character {}. Either character has typo in country code or there is "
                  "np corresponding county config in CountryConfigsModel",
                  card->CountryCode, card->LastName);
    }
}

void CardConfigurations::MapJson(JsonMap& map) {
    // The countries sit as a plain list at the top level of the JSON, without an object for the
    // struct that wraps them.
    map("countries", CountryConfigsModel.Countries);
    map("strikers", Strikers);
    map("keepers", Keepers);
}

} // namespace qd
