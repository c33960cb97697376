/*
 * Runs one live event as a coroutine: the wait for the start, the rounds, the rewards and a last
 * phase in which the result can still be read. Hold begins each phase by storing and publishing
 * the state, and returns the delay to await. Join and Aim are called from outside while those
 * delays run, and change the same _strikers that the rounds work on. The crowd fills the first
 * CrowdSize places of that list and players follow in order of joining, which several methods rely
 * on.
 */
#include "local_backend/events/live_event.h"

#include "domain/grid/hexagon_grid_utils.h"
#include "domain/match/event_rules.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/secrets.h"
#include "local_backend/services.h"
#include "platform/runtime/timers.h"

namespace qd::server {
namespace {

constexpr auto EventType = "KeeperChallenge";
constexpr int HighestHostTier = 3;
constexpr int HostLevel = 2;
constexpr std::size_t LeaderCount = 20;
constexpr Seconds BadgePeriod = 0.5s;

/// From the lowest tier to the one for scoring in every round.
const std::vector<EventReward> Tiers{{10, 10}, {40, 25}, {80, 50}, {120, 90}, {178, 150}};
/// Understood in every language of the game.
const std::vector<std::string> Cheers{"Goooool!", "Olé!", "Bravo!", "Nooooo", "Uff…", "Wow!", "GG"};

HostPlayerModel PickHost(Services& services, Random& random) {
    std::vector<const KeeperCardConfiguration*> keepers;
    for (const KeeperCardConfiguration& keeper : services.Catalog.Cards().Keepers)
        if (keeper.Tier <= HighestHostTier && !keeper.PlayfabId.empty()) keepers.push_back(&keeper);
    const KeeperCardConfiguration& keeper = *random.Pick(keepers);
    const std::string name = keeper.FirstName + " " + keeper.LastName;
    // value() throws if a keeper has no attributes for this level, so each keeper eligible above
    // needs them.
    return {name, services.Profiles.AvatarUrlFor(name), keeper.GetCardAttributes(HostLevel).value()};
}

/// An account may be deleted while its event runs.
bool Exists(Services& services, const std::string& player) {
    return services.Database.Row("SELECT 1 FROM players WHERE id = ?", player).has_value();
}

std::string RoundKey(int round) {
    return fmt::format("round-{}", round);
}

} // namespace

// PickHost draws from _random, which therefore has to be declared before _host in the class:
// members are initialized in order of declaration. Host and crowd come from the plan's seed, so an
// equal seed and catalog give the same ones.
LiveEvent::LiveEvent(Services& services, const Plan& plan)
    : _services(services), _plan(plan), _id(RandomHex(16)), _random(plan.Seed), _host(PickHost(services, _random)) {
    for (int count = 0; count < plan.CrowdSize; ++count) _strikers.push_back(EventStriker::OfTheCrowd(_random));
}

Task<> LiveEvent::Run() {
    // The data node is there before anybody can learn the id.
    const Task<> waiting = Hold(RoundState::WaitingForStart, _plan.StartsAt - Time::UtcNow());
    _services.Realtime.Set("eventList/" + _id,
                           ToJson(EventListItem{_id, EventType, Tiers.back().Reward, _plan.OpensAt, _plan.StartsAt}));
    co_await waiting;
    // The event leaves the list when it starts, but Join still accepts players until the Finished
    // state.
    _services.Realtime.Set("eventList/" + _id, nullptr);

    co_await Hold(RoundState::Starting, 2s);
    while (_round < EventRules::Rounds) co_await PlayRound();
    GrantRewards();
    // Long enough for a player whose connection dropped to learn the result.
    co_await Hold(RoundState::Finished, 5min);
    _services.Realtime.Set("events/" + _id, nullptr);
}

// A round takes 4 + 10 + 1.5 + 2 + 23 = 40.5 seconds.
Task<> LiveEvent::PlayRound() {
    OpenRound();
    co_await Hold(RoundState::Anticipation, 4s);

    const auto aiming = NewScope();
    // The crowd's badges appear only while players aim; releasing the scope ends the timer. An
    // empty crowd must not start it, as ShowCrowdBadge would have nobody to pick.
    if (_plan.CrowdSize > 0) Every(*aiming, BadgePeriod, [this] { ShowCrowdBadge(); });
    co_await Hold(RoundState::Preparation, 10s);
    aiming->Release();

    // The host's cell is drawn once aiming is over, and Hold publishes it with the next state. The
    // empty striker has no cells of its own, so only the cells locked for this round are ruled
    // out.
    _host.SectorId = RandomOpenCell({});
    co_await Hold(RoundState::Boosting, 1.5s);
    co_await Hold(RoundState::ShotStats, 2s);

    // The order matters: ranking needs the new points, the players' nodes carry the new positions,
    // and the Hold below publishes the new leaders and statistics.
    Shoot();
    Rank();
    PublishPlayers();
    After(*this, 5s, [this] { Cheer(); });
    co_await Hold(RoundState::Shooting, 23s);
}

Task<> LiveEvent::Hold(RoundState state, Seconds duration) {
    _state = state;
    _stateDuration = duration;
    // The end time is fixed here, so a PublishState in the middle of a phase, as in Join, repeats
    // it unchanged.
    _stateEndsAt = AddSeconds(Time::UtcNow(), duration.count());
    PublishState();
    return Delay(duration);
}

void LiveEvent::OpenRound() {
    // Rounds count from 1. Round 3 draws two locked cells, and they differ because RandomOpenCell
    // already sees the first when it picks the second. They are drawn anew each round, not kept
    // from the last.
    ++_round;
    // The goal shrinks by one cell a round.
    _lockedCells.clear();
    while (std::ssize(_lockedCells) < _round - 1) _lockedCells.push_back(RandomOpenCell({}));

    _host.SectorId.reset();
    for (EventStriker& striker : _strikers) {
        // Shoot leaves the result alone when there is no cell, so an old goal would be taken for a
        // new one.
        striker.Result.reset();
        // The crowd aims at once, while a player has no cell until Aim sets one.
        striker.Cell = striker.IsPlayer() ? std::nullopt : std::optional(RandomOpenCell(striker));
    }
    _services.Realtime.Set(Path("badges"), nullptr);
    PublishPlayers();
}

void LiveEvent::ShowCrowdBadge() {
    // The upper bound is exclusive, so this stays within the crowd's places at the front of the
    // list.
    PublishBadge(_strikers[_random.Range(0, _plan.CrowdSize)]);
}

void LiveEvent::Shoot() {
    // One entry is added per round, so an entry's place in the list gives its round number when
    // PublishState writes the keys.
    RoundStatistics& round = _statistics.emplace_back();
    for (EventStriker& striker : _strikers) {
        striker.Shoot(_round, _host, _random);
        // An empty result equals none of the three values, so a striker who did not shoot is
        // missing from the totals.
        round.Goals += striker.Result == ShotResultType::Goal;
        round.Saves += striker.Result == ShotResultType::Save;
        round.Misses += striker.Result == ShotResultType::Miss;
    }
}

void LiveEvent::Rank() {
    std::vector<EventStriker*> ranking;
    for (EventStriker& striker : _strikers) ranking.push_back(&striker);
    // A tie goes to a player over the crowd, and then to whoever joined first.
    std::ranges::sort(ranking, {}, [](const EventStriker* striker) {
        // Points are negated to put the highest first, and false sorts before true, which favours
        // players. The address stands for the place in _strikers, which holds as long as nothing
        // is added during the sort.
        return std::tuple(-striker->Points, !striker->IsPlayer(), striker);
    });

    _leaders.clear();
    for (int position = 0; EventStriker* const striker : ranking) {
        striker->Position = ++position;
        // Everybody gets a position, but only the first 20 enter the published board.
        if (_leaders.size() < LeaderCount) _leaders.emplace_back(Identify(*striker)).MetricValue = striker->Points;
    }
}

void LiveEvent::Cheer() {
    // Only the rivals in the crowd have a profile that the chat can look up.
    const int speakers = std::min<int>(_plan.CrowdSize, std::ssize(_services.Rivals));
    if (speakers > 0) _services.Chat.Publish(_id, _services.Rivals[_random.Range(0, speakers)], _random.Pick(Cheers));
}

void LiveEvent::GrantRewards() {
    for (const EventStriker& striker : _strikers) {
        // This finds the first tier above the points, so the one before it is the tier reached. 85
        // points stop at the tier of 120 and earn the 50 of tier 80, exactly 80 earn the same, and
        // 9 earn nothing. Beyond the last tier, its 150 are paid.
        const auto beyond = std::ranges::upper_bound(Tiers, striker.Points, {}, &EventReward::Points);
        if (!striker.IsPlayer() || beyond == Tiers.begin() || !Exists(_services, striker.Player)) continue;
        _services.Database.Transaction([&] {
            _services.Tickets.GrantEventTicket(striker.Player, EventType, striker.Position, striker.Points,
                                               {{"GC", std::prev(beyond)->Reward}});
        });
    }
}

void LiveEvent::Join(const std::string& player, std::vector<StrikerCardAttributes> cards) {
    Require(Time::UtcNow() >= _plan.OpensAt, Reason::Conflict, "The event has not opened yet");
    Require(_state != RoundState::Finished, Reason::Conflict, "The event is over");
    // Joining again changes nothing, so the cards of the first time stay in use.
    if (FindPlayer(player)) return;
    const Profile profile = _services.Profiles.Of(player);
    // Growing the list may move its elements, so a pointer from FindPlayer must not be kept across
    // a Join.
    _strikers.push_back({.Player = player,
                         .Name = profile.ShownName(),
                         .AvatarUrl = profile.AvatarUrl.value_or(""),
                         .Cards = std::move(cards)});
    PublishPlayer(_strikers.back());
    // The state node carries the number of strikers, which has just changed.
    PublishState();
}

void LiveEvent::Aim(const std::string& player, int cell) {
    EventStriker* const striker = FindPlayer(player);
    Require(striker != nullptr, Reason::Forbidden, "The player has not joined the event");
    // Not refused: a choice of the last moment is often late.
    if (_state != RoundState::Preparation) return;
    // This covers the cells locked for the round and those in which this player has already
    // scored.
    Require(!IsLocked(*striker, cell), Reason::Conflict, "The cell is locked");
    // A later choice replaces an earlier one, so the last before the phase ends is the one that is
    // shot.
    striker->Cell = cell;
    PublishPlayer(*striker);
    PublishBadge(*striker);
}

int LiveEvent::RandomOpenCell(const EventStriker& striker) {
    // In the last round at most Rounds - 1 cells are locked for all and Rounds - 1 by the
    // striker's own goals. The assertion leaves at least one cell open, without which the loop
    // below would not end.
    static_assert(2 * EventRules::Rounds < HexagonGridUtils::CellCount, "Some cell must stay open");
    for (;;)
        if (const int cell = _random.Range(0, HexagonGridUtils::CellCount); !IsLocked(striker, cell)) return cell;
}

bool LiveEvent::IsLocked(const EventStriker& striker, int cell) const {
    return std::ranges::count(_lockedCells, cell) + std::ranges::count(striker.LockedCells, cell) > 0;
}

EventStriker* LiveEvent::FindPlayer(const std::string& player) {
    // The search skips the crowd, whose Player is empty, so an empty id cannot match one of its
    // members.
    const auto found =
        std::ranges::find(_strikers.begin() + _plan.CrowdSize, _strikers.end(), player, &EventStriker::Player);
    return found == _strikers.end() ? nullptr : &*found;
}

LeaderboardEntry LiveEvent::Identify(const EventStriker& striker) const {
    if (striker.IsPlayer()) return {.Id = striker.Player, .Name = striker.Name, .AvatarImgUrl = striker.AvatarUrl};

    // A crowd that outnumbers the rivals goes on with their namesakes.
    const auto [namesake, rival] = std::div(&striker - _strikers.data(), std::ssize(_services.Rivals));
    const Profile profile = _services.Profiles.Of(_services.Rivals[rival]);
    const std::string suffix = namesake == 0 ? "" : fmt::format(" {}", namesake + 1);
    const std::string name = profile.DisplayName.value() + suffix;
    return {.Id = profile.Id + suffix, .Name = name, .AvatarImgUrl = _services.Profiles.AvatarUrlFor(name)};
}

void LiveEvent::PublishState() {
    Json leaders = Json::array();
    for (const LeaderboardEntry& leader : _leaders) {
        leaders.push_back({{"userId", leader.Id},
                           {"displayName", leader.Name},
                           {"avatarUrl", leader.AvatarImgUrl},
                           {"points", leader.MetricValue}});
    }
    Json statistics = Json::object();
    // The counter is raised before use, so the first entry is stored under "round-1".
    for (int round = 0; const RoundStatistics& totals : _statistics) statistics[RoundKey(++round)] = ToJson(totals);

    _services.Realtime.Set(Path("data"), {{"state", ToJson(_state)},
                                          {"round", _round},
                                          {"stateEndsAt", ToJson(_stateEndsAt)},
                                          {"stateDuration", std::chrono::round<TimeSpan>(_stateDuration).count()},
                                          {"playerCount", _strikers.size()},
                                          {"hostPlayer", ToJson(_host)},
                                          {"lockedSectorIds", _lockedCells},
                                          {"eventRewards", ToJson(Tiers)},
                                          {"topLeaderboard", leaders},
                                          {"roundStatistics", statistics}});
}

void LiveEvent::PublishPlayer(const EventStriker& striker) {
    Json history = Json::object();
    for (const auto& [round, scored] : striker.Scored) history[RoundKey(round)] = scored;

    // The id is part of the path, so this is for players only; the crowd has no id and would share
    // one node.
    _services.Realtime.Set(Path("players/" + striker.Player), {{"displayName", striker.Name},
                                                               {"avatarUrl", striker.AvatarUrl},
                                                               {"strikerCards", ToJson(striker.Cards)},
                                                               {"leaderboardPosition", striker.Position},
                                                               {"points", striker.Points},
                                                               {"combo", striker.Combo},
                                                               {"hype", striker.Hype},
                                                               {"hypeCount", striker.HypeCount},
                                                               {"lockedSectorIds", striker.LockedCells},
                                                               {"sectorId", ToJson(striker.Cell)},
                                                               {"shotResult", ToJson(striker.Result)},
                                                               {"scoreHistory", history}});
}

void LiveEvent::PublishPlayers() {
    for (const EventStriker& striker : _strikers)
        if (striker.IsPlayer()) PublishPlayer(striker);
}

void LiveEvent::PublishBadge(const EventStriker& striker) {
    const LeaderboardEntry identity = Identify(striker);
    // The badge is stored under the striker's id, so a new choice replaces the old badge and does
    // not add a second.
    _services.Realtime.Set(Path("badges/" + identity.Id),
                           ToJson(EventPlayerBadge{identity.Id, identity.Name, striker.Cell}));
}

} // namespace qd::server
