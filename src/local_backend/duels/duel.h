#pragma once

#include "domain/duel/duel_rules.h"
#include "local_backend/accounts/profiles.h"
#include "local_backend/economy/progression.h"
#include "platform/runtime/json.h"
#include "platform/runtime/timers.h"

namespace qd::server {

class RealtimeDatabase;

struct Contestant {
    server::Profile Profile;
    KeeperCardAttributes Keeper;
    std::vector<StrikerCardAttributes> Strikers;
    /// Only the backend's bot has one.
    std::optional<int> BotDifficulty;
};

/// One online duel: it times the rounds, decides the shots and keeps its node of the realtime database current.
/// A side that picks no cell, such as a player who has left, gets a random one.
class Duel : public Owner {
public:
    Duel(std::string id, Contestant first, Contestant second, RealtimeDatabase& realtime, Random& random);

    /// Publishes the game and tells its players; ends when the game has finished and they have been let go.
    Task<> Play();

    const std::string& Id() const { return _id; }
    bool HasPlayer(const std::string& player) const;
    /// The players who are people, not the backend's bot.
    std::vector<std::string> People() const;
    /// The player's result in a finished game; null before it has finished.
    std::optional<DuelOutcome> Result(const std::string& player) const;
    bool IsFinished() const { return _state == RoundState::Finished; }
    /// Refuses a locked cell. One that comes when the choice is closed is too late, and dropped.
    void Choose(const std::string& player, int cell);

    /// Takes out of a game's node what this player must not know yet: the other side's cell.
    static void HideFrom(const std::string& player, Json& node);

private:
    struct Side : Contestant {
        int Hype = 0;
        int HypeCount = 0;
        std::vector<bool> Shots;
        std::optional<int> Cell;
        /// Locked for both sides when this one shoots next.
        std::vector<int> LastGoalCells;

        int Score() const { return static_cast<int>(std::ranges::count(Shots, true)); }
    };

    Side& Striker() { return _sides[_part - 1]; }
    Side& Keeper() { return _sides[2 - _part]; }
    const CardAttributes& CardOf(const Side& side) const;

    Task<> PlayPart();
    Task<> Hold(RoundState state, Seconds duration);
    void Enter(RoundState state, Seconds duration);
    void BeginPart();
    void PickForBots();
    void DecideShot();
    void AwardHype();
    void SetPlayersGame(const Json& node);
    void Publish();
    Json SideNode(const Side& side) const;

    const std::string _id;
    std::array<Side, 2> _sides;
    RealtimeDatabase& _realtime;
    Random& _random;

    int _round = 1;
    int _part = 1;
    RoundState _state = RoundState::Starting;
    Seconds _stateDuration{};
    /// What the players are told; the backend itself keeps to `_stateDeadline`, which a clock set back cannot move.
    DateTime _stateEndsAt;
    Seconds _stateDeadline{};
    Seconds _lastChoiceAt{};
    std::vector<int> _lockedCells;
    ShotResultType _result = ShotResultType::None;
    int _shotVideo = 0;
    int _waitingVideo = 0;
    int _nextWaitingVideo = 0;
};

} // namespace qd::server
