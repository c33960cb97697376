/*
 * Loads the table of upgrade costs and answers what a card of some rarity needs to reach a level.
 * Both kinds of missing entry end in the same logged exception, so a caller never receives a
 * made-up cost.
 */
#include "domain/cards/level_requirements.h"

#include "foundation/errors/service_exception.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/json.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("CardConfigurations");

// Being `noreturn`, this ends the lookup at the point of the call, so the code after each check
// can rely on it.
[[noreturn]] void FailUnavailable(const std::string& reason) {
    const CommonServiceException::UnavailableLevelRequirements error(reason);
    Log.Error("Unable to find LevelRequirements. {}  {}", error.Description(), error.Suggestion());
    throw error;
}

} // namespace

void LevelRequirements::MapJson(JsonMap& map) {
    map("requiredGlintCoins", RequiredGlintCoins);
    map("requiredCards", RequiredCards);
    map("xpGainedForUpgrade", XpGainedForUpgrade);
}

void CardRarityLevelRequirements::MapJson(JsonMap& map) {
    map("rarity", Rarity);
    map("levelRequirements", LevelRequirements);
}

LevelRequirementsConfiguration LevelRequirementsConfiguration::Load() {
    return FromJsonText<LevelRequirementsConfiguration>(Assets::ReadText("data/level_requirements.json"));
}

LevelRequirements LevelRequirementsConfiguration::GetNextLevelRequirements(CardRarity rarity, int level) const {
    const auto found = std::ranges::find(Requirements, rarity, &CardRarityLevelRequirements::Rarity);
    // This check must come before `found` is dereferenced below.
    if (found == Requirements.end())
        FailUnavailable(fmt::format("Could not find LevelRequirements for cardRarity {}", rarity));
    // `std::ssize` is signed, so the comparison with `level` involves no unsigned conversion.
    if (level < 1 || level > std::ssize(found->LevelRequirements))
        FailUnavailable(fmt::format("Could not find LevelRequirements for level {} for cardRarity {} ", level, rarity));
    // The list starts at level 1, so the cost of reaching level 3 is at index 2.
    return found->LevelRequirements[level - 1];
}

void LevelRequirementsConfiguration::MapJson(JsonMap& map) {
    map("requirements", Requirements);
}

} // namespace qd
