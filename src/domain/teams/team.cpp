/*
 * Reads and writes the four slots of a line-up through one table that leads from a position to its
 * member, and maps teams to JSON. Finding a card's position goes the other way, by trying the
 * slots in turn.
 */
#include "domain/teams/team.h"

#include "platform/runtime/json.h"

namespace qd {
namespace {

using enum TeamPosition;

auto SlotOf(TeamPosition position) {
    // The order must follow `TeamPosition`: `Keeper` has the value 3 and so picks `KeeperId`.
    constexpr std::array slots{&Team::FirstStrikerId, &Team::SecondStrikerId, &Team::ThirdStrikerId, &Team::KeeperId};
    return slots.at(std::to_underlying(position));
}

bool IsPosition(TeamPosition position) {
    return position >= FirstStriker && position <= Keeper;
}

} // namespace

std::optional<TeamPosition> Team::PositionFor(int cardId) const {
    // A card that sits in two slots is reported at the earlier one in this order.
    for (const auto position : {FirstStriker, SecondStriker, ThirdStriker, Keeper})
        if (CardFor(position) == cardId) return position;
    return std::nullopt;
}

std::optional<int> Team::CardFor(TeamPosition position) const {
    // Unlike `Assign` and `Remove`, which ignore a position outside the enum, this throws for one.
    return this->*SlotOf(position);
}

void Team::Assign(TeamPosition position, int cardId) {
    if (IsPosition(position)) this->*SlotOf(position) = cardId;
}

void Team::Remove(TeamPosition position) {
    if (IsPosition(position)) this->*SlotOf(position) = std::nullopt;
}

std::vector<int> Team::AllPlayers() const {
    std::vector<int> players;
    // Empty slots are skipped, so an index does not tell the position: without a keeper, the first
    // entry is a striker.
    for (const auto position : {Keeper, FirstStriker, SecondStriker, ThirdStriker})
        if (const auto cardId = CardFor(position)) players.push_back(*cardId);
    return players;
}

void Team::MapJson(JsonMap& map) {
    map("TeamKey", TeamKey);
    map("FirstStrikerId", FirstStrikerId);
    map("SecondStrikerId", SecondStrikerId);
    map("ThirdStrikerId", ThirdStrikerId);
    map("KeeperId", KeeperId);
}

void TeamPreferences::MapJson(JsonMap& map) {
    map("Teams", Teams);
    // Other players' records are read too, and may hold anything.
    if (map.IsReading()) std::erase(Teams, nullptr);
}

} // namespace qd
