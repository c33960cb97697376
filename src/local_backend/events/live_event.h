#pragma once

#include "local_backend/events/event_striker.h"
#include "platform/runtime/random.h"
#include "platform/runtime/task.h"

namespace qd::server {

struct Services;

/// One live event, from its announcement to its rewards. What it publishes has the same size whatever the crowd's:
/// only players have nodes, and badges and standings show a few of the strikers.
class LiveEvent : public Owner {
public:
    struct Plan {
        DateTime OpensAt;
        DateTime StartsAt;
        int CrowdSize = 0;
        std::uint64_t Seed = 0;
    };

    LiveEvent(Services& services, const Plan& plan);

    const std::string& Id() const { return _id; }
    bool IsWaiting() const { return _state == RoundState::WaitingForStart; }

    /// Lists the event and plays it. Its nodes are gone when this ends.
    Task<> Run();
    /// A player who is already in keeps their cards and their standing.
    void Join(const std::string& player, std::vector<StrikerCardAttributes> cards);
    void Aim(const std::string& player, int cell);
    bool HasPlayer(const std::string& player) { return FindPlayer(player) != nullptr; }

private:
    Task<> PlayRound();
    Task<> Hold(RoundState state, Seconds duration);
    void OpenRound();
    void ShowCrowdBadge();
    void Shoot();
    void Rank();
    void Cheer();
    void GrantRewards();

    int RandomOpenCell(const EventStriker& striker);
    bool IsLocked(const EventStriker& striker, int cell) const;
    EventStriker* FindPlayer(const std::string& player);
    /// Only the identity of an entry: id, name and avatar.
    LeaderboardEntry Identify(const EventStriker& striker) const;

    std::string Path(const std::string& child) const { return "events/" + _id + "/" + child; }
    void PublishState();
    void PublishPlayer(const EventStriker& striker);
    void PublishPlayers();
    void PublishBadge(const EventStriker& striker);

    Services& _services;
    const Plan _plan;
    const std::string _id;
    Random _random;
    HostPlayerModel _host;
    /// The crowd, then the players in the order in which they joined.
    std::vector<EventStriker> _strikers;

    RoundState _state = RoundState::WaitingForStart;
    DateTime _stateEndsAt;
    Seconds _stateDuration{};
    int _round = 0;
    std::vector<int> _lockedCells;
    std::vector<LeaderboardEntry> _leaders;
    std::vector<RoundStatistics> _statistics;
};

} // namespace qd::server
