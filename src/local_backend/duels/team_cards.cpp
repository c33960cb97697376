/*
 * Turns the cards named in a request's team into stats from the catalogue. Both readers pass each
 * card through ReadCard, which looks up its id and level and then asks Holds whether the player
 * has it. The first check that fails refuses the team as a whole.
 */
#include "local_backend/duels/team_cards.h"

#include "domain/cards/game_card.h"
#include "local_backend/core/fields.h"
#include "local_backend/core/refusal.h"
#include "local_backend/services.h"

namespace qd::server {

namespace {

constexpr std::size_t StrikersInTeam = 3;

bool Holds(Services& services, const std::string& player, const GameCardConfiguration& card, int level) {
    // The cards lent to newcomers are no items: every player has them, at the highest level.
    if (card.PlayfabId.empty()) return level == GameCard::MaxLevel;
    // The level is kept as text in the instance's custom data, so a card at level 3 matches "3".
    // An instance without a level counts as level 0.
    return std::ranges::any_of(services.Inventory.Of(player), [&](const ItemInstance& instance) {
        return instance.Item->Id == card.PlayfabId && instance.CustomData.value("level", "0") == std::to_string(level);
    });
}

template <class Configuration>
auto ReadCard(Services& services, const std::string& player, const Fields& card,
              const std::vector<Configuration>& known) {
    const int level = card.Int("level");
    const auto configuration = std::ranges::find(known, card.Int("id"), &Configuration::CardId);
    // An unknown id and a level without stats both end as an empty optional, so one check covers
    // both. That check must stay ahead of the next one, which dereferences the configuration.
    const auto attributes = configuration == known.end() ? std::nullopt : configuration->GetCardAttributes(level);
    Require(attributes.has_value(), Reason::InvalidRequest, "There is no such card");
    Require(Holds(services, player, *configuration, level), Reason::Forbidden, "The player has no such card");
    return *attributes;
}

} // namespace

KeeperCardAttributes ReadKeeper(Services& services, const std::string& player, const Fields& team) {
    return ReadCard(services, player, team.Object("keeperCard"), services.Catalog.Cards().Keepers);
}

std::vector<StrikerCardAttributes> ReadStrikers(Services& services, const std::string& player, const Fields& team) {
    // A missing member becomes null, which is no array and so is refused below.
    const Json cards = team.Raw().value("strikerCards", Json());
    Require(cards.is_array() && cards.size() == StrikersInTeam && std::ranges::all_of(cards, &Json::is_object),
            Reason::InvalidRequest, "A team has three strikers");
    std::vector<StrikerCardAttributes> strikers;
    for (const Json& card : cards)
        strikers.push_back(ReadCard(services, player, Fields(card), services.Catalog.Cards().Strikers));
    // The line-up holds a card at one position only: putting it at another moves it there.
    for (auto striker = strikers.begin(); striker != strikers.end(); ++striker)
        Require(std::ranges::find(std::next(striker), strikers.end(), striker->Id, &StrikerCardAttributes::Id) ==
                    strikers.end(),
                Reason::InvalidRequest, "A team holds each card once");
    // The strikers keep the order in which the request named them.
    return strikers;
}

} // namespace qd::server
