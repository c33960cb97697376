/*
 * Turns the JSON of database nodes into the game's domain records. Most DTOs derive from a domain
 * type and add only `MapJson`, so reading fills the domain fields directly and returning the
 * result keeps just the domain part. Where the database keys its entries by id, the id is not in
 * the entry's body, and the reader copies it from the key into the record. `NodeConnection`
 * handles a missing node itself and calls these functions only with a value.
 */
#include "backend/realtime/node_records.h"

#include <nlohmann/json.hpp>

namespace qd {
namespace {

/// The members of an object, in the node's order.
template <class T>
using Members = nlohmann::ordered_map<std::string, T>;

/// Reads an object as the list of its values.
template <class T>
void ReadValues(JsonMap& map, std::string_view name, std::vector<T>& values) {
    // The keys serve only to keep the order and are then dropped: `{"a": 5, "b": 2}` appends 5 and
    // 2. An empty object appends nothing.
    Members<T> members;
    map(name, members);
    for (const auto& [key, value] : members) values.push_back(value);
}

struct AllowedDto {
    bool ActionSegment = false;

    void MapJson(JsonMap& map) { map("actionSegment", ActionSegment); }
};

struct InputStateDto : PlayerStateInput {
    void MapJson(JsonMap& map) {
        std::optional<AllowedDto> allowed;
        map("actionSegment", ActionSegment);
        map("allowed", allowed);
        // Flattens the nested flag into the domain field. Without an `allowed` object the field
        // keeps its initial value.
        if (allowed) ActionSegmentAllowed = allowed->ActionSegment;
    }
};

struct PlayerStateDto : PlayerStateModel {
    void MapJson(JsonMap& map) {
        std::optional<InputStateDto> input;
        map("gameId", GameId);
        map("input", input);
        // Copies only the domain part of the DTO. An empty `input` leaves `Input` empty too, so a
        // player without input differs from one with default values.
        Input = input;
    }
};

// `PlayerId` is not read here, since it is the key of the entry; `FirstPlayer` fills it in.
struct DuelPlayerDto : GameStatePlayerModel {
    void MapJson(JsonMap& map) {
        map("displayName", PlayerName);
        map("avatarUrl", AvatarUrl);
        map("currentPower", Power);
        map("basePowerUsed", BasePowerUsed);
        map("hype", Hype);
        map("hypeCount", HypeCount);
        map("sectorId", SectorId);
        map.Required("keeperCard", KeeperCard);
        map("role", Role);
        map("score", Score);
        ReadValues(map, "scoreHistory", ScoreHistory);
        map.Required("strikerCards", StrikerCards);
    }
};

struct DuelGameStateDto : GameStateModel {
    Members<DuelPlayerDto> Players;

    // Start values, set before `MapJson` runs, for fields that the node may leave untouched.
    DuelGameStateDto() {
        ShotResultType = ShotResultType::Save;
        WaitingVideoIndex = 0;
        NextWaitingVideoIndex = 0;
    }

    void MapJson(JsonMap& map) {
        map("part", Part);
        map("round", Round);
        map("state", State);
        map("shotResult", ShotResultType);
        map("shotResultIndex", ShotIndex);
        map("waitingVideoIndex", WaitingVideoIndex);
        map("nextWaitingVideoIndex", NextWaitingVideoIndex);
        map("strikerSegment", StrikerSegment);
        map("stateEndsAt", StateEndsAt);
        map("stateDuration", StateDuration);
        map("players", Players);
        map("lockedSectorIds", LockedSectorIds);
    }

    // Gives a copy of the first player, in the node's order, whose id passes the test, with the id
    // filled in from the key. Throws when nobody passes, so a duel is never returned with one side
    // missing.
    template <class Predicate>
    GameStatePlayerModel FirstPlayer(Predicate hasId) const {
        const auto found = std::ranges::find_if(Players, [&](const auto& member) { return hasId(member.first); });
        if (found == Players.end()) throw JsonError("The duel lacks one of its two players");
        GameStatePlayerModel player = found->second;
        player.PlayerId = found->first;
        return player;
    }
};

struct EventLeaderboardEntryDto : LeaderboardEntry {
    void MapJson(JsonMap& map) {
        map("avatarUrl", AvatarImgUrl);
        map("displayName", Name);
        map("userId", Id);
        map("points", MetricValue);
    }
};

struct EventGameStateDto : EventGameStateModel {
    void MapJson(JsonMap& map) {
        // Read into DTOs first, because the mapping of JSON names belongs to the DTO and not to
        // `LeaderboardEntry`.
        std::vector<EventLeaderboardEntryDto> leaders;
        map("round", Round);
        map("state", State);
        map("stateEndsAt", StateEndsAt);
        map("stateDuration", StateDuration);
        map("playerCount", PlayerCount);
        map("topLeaderboard", leaders);
        map("eventRewards", EventTierRewards);
        map.Required("hostPlayer", HostPlayer);
        map("lockedSectorIds", LockedSectorIds);
        ReadValues(map, "roundStatistics", RoundStats);
        // The position comes from the order in the node and starts at 0: three leaders get 0, 1
        // and 2.
        for (int position = 0; const LeaderboardEntry& leader : leaders)
            EventLeaderboard.emplace_back(leader).Position = position++;
    }
};

struct EventPlayerStateDto : EventPlayerStateModel {
    void MapJson(JsonMap& map) {
        map("displayName", PlayerName);
        map("avatarUrl", AvatarUrl);
        map("fans", Fans);
        map("leaderboardPosition", LeaderboardPosition);
        map("hype", Hype);
        map("lockedSectorIds", LockedSectorIds);
        map("hypeCount", HypeCount);
        map("sectorId", SectorId);
        // Must come after `sectorId` is read, since the test uses its value. Without a sector the
        // shot result is not read at all.
        if (SectorId) map("shotResult", ShotResultType);
        map("points", Points);
        map("combo", Combo);
        map("scoreHistory", ScoreHistory);
        map.Required("strikerCards", StrikerCards);
    }
};

} // namespace

std::optional<PlayerStateModel> NodeRecords::ReadPlayerState(const Json& node) {
    return FromJson<PlayerStateDto>(node);
}

GameStateModelPtr NodeRecords::ReadGameState(const Json& node, const std::string& playerId) {
    auto duel = FromJson<DuelGameStateDto>(node);
    // With players `a` and `b` and the `playerId` `b`, `Player` becomes `b` and `Opponent` becomes
    // `a`. An id that is not in the duel throws.
    duel.Player = duel.FirstPlayer([&](const std::string& id) { return id == playerId; });
    duel.Opponent = duel.FirstPlayer([&](const std::string& id) { return id != playerId; });
    // Keeps only the `GameStateModel` part. The `Players` map is lost here, so both sides have to
    // be copied out before this line.
    return std::make_shared<GameStateModel>(std::move(duel));
}

EventListModelPtr NodeRecords::ReadEventList(const Json& node) {
    const auto list = std::make_shared<EventListModel>();
    for (const auto& [id, event] : FromJson<Members<EventListItem>>(node))
        list->Events.emplace_back(event).EventId = id;
    return list;
}

EventGameStateModelPtr NodeRecords::ReadEventGameState(const Json& node) {
    return std::make_shared<EventGameStateModel>(FromJson<EventGameStateDto>(node));
}

EventPlayerBadgesModelPtr NodeRecords::ReadEventBadges(const Json& node) {
    const auto model = std::make_shared<EventPlayerBadgesModel>();
    // A badge without a sector gets sector 0.
    for (const auto& [id, badge] : FromJson<Members<EventPlayerBadge>>(node))
        model->Badges.push_back({id, badge.DisplayName, badge.SectorId.value_or(0)});
    return model;
}

EventPlayerStateModelPtr NodeRecords::ReadEventPlayerState(const Json& node) {
    return std::make_shared<EventPlayerStateModel>(FromJson<EventPlayerStateDto>(node));
}

} // namespace qd
