#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qd {

class JsonMap;

enum class TeamPosition { FirstStriker, SecondStriker, ThirdStriker, Keeper };

/// A line-up: each position holds a card id or nothing.
struct Team {
    std::string TeamKey;
    std::optional<int> FirstStrikerId;
    std::optional<int> SecondStrikerId;
    std::optional<int> ThirdStrikerId;
    std::optional<int> KeeperId;

    std::optional<TeamPosition> PositionFor(int cardId) const;
    std::optional<int> CardFor(TeamPosition position) const;
    /// Does not check whether the card already sits elsewhere.
    void Assign(TeamPosition position, int cardId);
    void Remove(TeamPosition position);

    bool FullyAssigned() const { return FirstStrikerId && SecondStrikerId && ThirdStrikerId && KeeperId; }
    bool Contains(int cardId) const { return PositionFor(cardId).has_value(); }
    /// The keeper first, then the strikers.
    std::vector<int> AllPlayers() const;

    void MapJson(JsonMap& map);
};

using TeamPtr = std::shared_ptr<Team>;

/// All of a player's teams, as stored in their user data.
struct TeamPreferences {
    std::vector<TeamPtr> Teams;

    void MapJson(JsonMap& map);
};

/// Where a card sits, or is to be put.
struct TeamPositionAssignment {
    std::string TeamKey;
    TeamPosition Position = TeamPosition::FirstStriker;
    int CardId = 0;
};

} // namespace qd
