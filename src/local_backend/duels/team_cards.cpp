#include "local_backend/duels/team_cards.h"

#include "local_backend/core/fields.h"
#include "local_backend/core/refusal.h"
#include "local_backend/economy/catalog.h"

namespace qd::server {

namespace {

constexpr std::size_t StrikersInTeam = 3;

template <class Configuration>
auto ReadCard(const Fields& card, const std::vector<Configuration>& known) {
    const auto configuration = std::ranges::find(known, card.Int("id"), &Configuration::CardId);
    const auto attributes =
        configuration == known.end() ? std::nullopt : configuration->GetCardAttributes(card.Int("level"));
    Require(attributes.has_value(), Reason::InvalidRequest, "There is no such card");
    return *attributes;
}

} // namespace

KeeperCardAttributes ReadKeeper(const Fields& team, const Catalog& catalog) {
    return ReadCard(team.Object("keeperCard"), catalog.Cards().Keepers);
}

std::vector<StrikerCardAttributes> ReadStrikers(const Fields& team, const Catalog& catalog) {
    const Json cards = team.Raw().value("strikerCards", Json());
    Require(cards.is_array() && cards.size() == StrikersInTeam && std::ranges::all_of(cards, &Json::is_object),
            Reason::InvalidRequest, "A team has three strikers");
    std::vector<StrikerCardAttributes> strikers;
    for (const Json& card : cards) strikers.push_back(ReadCard(Fields(card), catalog.Cards().Strikers));
    return strikers;
}

} // namespace qd::server
