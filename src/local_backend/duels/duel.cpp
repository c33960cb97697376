/*
 * Runs one duel as a coroutine that steps through timed states and writes the whole game to the
 * realtime database at each step. Play repeats PlayPart, in which one side shoots and the other
 * keeps, until the rules call the match finished. `_round` and `_part` decide who is striker and
 * which card shoots, so they change only between parts. Choose is called from outside while the
 * coroutine waits, and leaves its pick in the side's cell for DecideShot to use.
 */
#include "local_backend/duels/duel.h"

#include "local_backend/core/refusal.h"
#include "local_backend/duels/duel_bot.h"
#include "local_backend/realtime/realtime_database.h"

namespace qd::server {

namespace {

constexpr int StartingSeconds = 5;
constexpr Seconds PreparationTime = 10s;
/// When both sides have picked and left their picks alone for this long, nobody has to wait out the clock.
constexpr Seconds SecondThoughts = 3s;

} // namespace

Duel::Duel(std::string id, Contestant first, Contestant second, RealtimeDatabase& realtime, Random& random)
    : _id(std::move(id)), _sides{Side{std::move(first)}, Side{std::move(second)}}, _realtime(realtime),
      _random(random) {}

Task<> Duel::Play() {
    // The game's node is written first, so that it exists when the players are pointed to it.
    Enter(RoundState::Starting, Seconds(StartingSeconds));
    SetPlayersGame({{"gameId", _id}});
    // Published anew each second, with the time that is left.
    for (int left = StartingSeconds; left > 0; --left) {
        Enter(RoundState::Starting, Seconds(left));
        co_await Delay(1s);
    }
    while (true) {
        co_await PlayPart();
        if (DuelRules::IsMatchFinished(_round, _part, _sides[0].Score(), _sides[1].Score())) break;
        // The round advances only after its second part: round 1 part 1 is followed by round 1
        // part 2, then by round 2 part 1.
        _round += _part - 1;
        _part = 3 - _part;
    }
    Enter(RoundState::Finished, 0s);
    SetPlayersGame(nullptr);
}

Task<> Duel::PlayPart() {
    BeginPart();
    co_await Hold(RoundState::Anticipation, 2s);

    // The bots pick after Anticipation and just before Preparation is published, because HideFrom
    // conceals cells only from Preparation on.
    PickForBots();
    Enter(RoundState::Preparation, PreparationTime);
    co_await WaitUntil(*this, [this] {
        // Each pick by a player restarts the pause: with picks at 4 s and 6 s the wait ends at 9
        // s, and never later than the deadline at 10 s.
        const bool settled = Striker().Cell && Keeper().Cell && Time::Elapsed() >= _lastChoiceAt + SecondThoughts;
        return settled || Time::Elapsed() >= _stateDeadline;
    });
    co_await Hold(RoundState::Boosting, 1s);

    // Comes after Boosting, in which Choose still accepts picks, and before ShotStats, whose
    // publication carries the result.
    DecideShot();
    co_await Hold(RoundState::ShotStats, 2500ms);
    co_await Hold(RoundState::Shooting, 10s);
    // The hype goes by the current striker and card, so it is awarded before Play moves on to the
    // next part. Clients see it with the next state.
    AwardHype();
}

Task<> Duel::Hold(RoundState state, Seconds duration) {
    Enter(state, duration);
    return Delay(duration);
}

// Publishes at once, so whatever clients should see in a state must be set before it is entered.
void Duel::Enter(RoundState state, Seconds duration) {
    _state = state;
    _stateDuration = duration;
    _stateEndsAt = AddSeconds(Time::UtcNow(), duration.count());
    _stateDeadline = Time::Elapsed() + duration;
    Publish();
}

bool Duel::HasPlayer(const std::string& player) const {
    return std::ranges::any_of(_sides, [&](const Side& side) { return side.Profile.Id == player; });
}

std::vector<std::string> Duel::People() const {
    std::vector<std::string> people;
    for (const Side& side : _sides)
        if (!side.BotDifficulty) people.push_back(side.Profile.Id);
    return people;
}

// Also null for someone who is not in the duel. With equal scores neither side would be the
// winner.
std::optional<DuelOutcome> Duel::Result(const std::string& player) const {
    const auto side = std::ranges::find(_sides, player, [](const Side& each) { return each.Profile.Id; });
    if (!IsFinished() || side == _sides.end()) return std::nullopt;
    const Side& other = _sides[side == _sides.begin() ? 1 : 0];
    return DuelOutcome{.IsWinner = side->Score() > other.Score(), .Goals = side->Score()};
}

// The caller must have checked that the player is in this duel and that the cell is in range: any
// id but the first side's counts as the second side.
void Duel::Choose(const std::string& player, int cell) {
    if (_state != RoundState::Preparation && _state != RoundState::Boosting) return;
    Require(std::ranges::count(_lockedCells, cell) == 0, Reason::Conflict, "The cell is locked");
    _sides[_sides[0].Profile.Id == player ? 0 : 1].Cell = cell;
    _lastChoiceAt = Time::Elapsed();
    Publish();
}

// Works on the published node alone and reads the state from it. From ShotStats on, both cells are
// visible.
void Duel::HideFrom(const std::string& player, Json& node) {
    const auto state = FromJson<RoundState>(node.at("state"));
    if (state != RoundState::Preparation && state != RoundState::Boosting) return;
    for (auto& [id, side] : node.at("players").get_ref<Json::object_t&>())
        if (id != player) side.erase("sectorId");
}

// Tells the sides apart by address, so it needs a reference into `_sides`; a copy would always
// count as the keeper.
const CardAttributes& Duel::CardOf(const Side& side) const {
    if (&side == &_sides[_part - 1]) return DuelRules::StrikerOfRound(side.Strikers, _round);
    return side.Keeper;
}

void Duel::BeginPart() {
    for (Side& side : _sides) side.Cell.reset();
    // A goal locks its cell the next time the same side shoots, not in the other side's part
    // between.
    _lockedCells = Striker().LastGoalCells;
    _result = ShotResultType::None;
    // The video announced as next during the last part becomes the current one, so clients know it
    // a part ahead.
    _waitingVideo = std::exchange(_nextWaitingVideo, _random.Range(0, 50));
}

void Duel::PickForBots() {
    const StrikerCardAttributes& shooter = DuelRules::StrikerOfRound(Striker().Strikers, _round);
    if (const auto difficulty = Striker().BotDifficulty)
        Striker().Cell = DuelBot::PickShot(shooter, _lockedCells, *difficulty, _random);
    if (const auto difficulty = Keeper().BotDifficulty)
        Keeper().Cell = DuelBot::PickDive(Keeper().Keeper, shooter, _lockedCells, *difficulty, _random);
}

void Duel::DecideShot() {
    // From here on both cells hold a value, which the dereferences below rely on.
    for (Side& side : _sides)
        if (!side.Cell) side.Cell = DuelRules::RandomOpenCell(_lockedCells, _random);

    const auto powerOf = [this](const Side& side) { return DuelRules::PowerWithHype(CardOf(side), side.HypeCount); };
    const GridPosition target = HexagonGridUtils::GetPositionFromId(*Striker().Cell);
    const DuelRules::ShotPowers powers =
        DuelRules::ResolveContest({powerOf(Striker()), powerOf(Keeper())}, target,
                                  HexagonGridUtils::GetPositionFromId(*Keeper().Cell), Keeper().Keeper.Reflexes);
    const int accuracy =
        HexagonGridUtils::GetShotAccuracy(target, DuelRules::StrikerOfRound(Striker().Strikers, _round));

    _result = DuelRules::DecideShot(powers, accuracy, false, _random);
    _shotVideo = _random.Range(0, 1000);
    Striker().Shots.push_back(_result == ShotResultType::Goal);
    // Anything but a goal clears the lock: after a goal in cell 12, a miss in that side's next
    // shot opens 12 again.
    Striker().LastGoalCells = _result == ShotResultType::Goal ? std::vector{*Striker().Cell} : std::vector<int>();
}

void Duel::AwardHype() {
    if (_result == ShotResultType::Miss) return;
    Side& favoured = _result == ShotResultType::Goal ? Striker() : Keeper();
    favoured.Hype += CardOf(favoured).Hype;
    // Divide before taking the remainder: if HypeForBonus were 100, 80 held plus 50 from the card
    // would give one bonus and leave 30.
    favoured.HypeCount += favoured.Hype / DuelRules::HypeForBonus;
    favoured.Hype %= DuelRules::HypeForBonus;
}

void Duel::SetPlayersGame(const Json& node) {
    for (const Side& side : _sides)
        if (!side.BotDifficulty) _realtime.Set("players/" + side.Profile.Id, node);
}

// Writes both sides' cells as they are; hiding them is left to HideFrom. The sides are keyed by
// player id, so the two ids must differ.
void Duel::Publish() {
    Json players;
    for (const Side& side : _sides) players[side.Profile.Id] = SideNode(side);
    _realtime.Set("games/" + _id, {{"part", _part},
                                   {"round", _round},
                                   {"state", ToJson(_state)},
                                   {"shotResult", ToJson(_result)},
                                   {"shotResultIndex", _shotVideo * DuelRules::VideoIndexScale},
                                   {"waitingVideoIndex", _waitingVideo * DuelRules::VideoIndexScale},
                                   {"nextWaitingVideoIndex", _nextWaitingVideo * DuelRules::VideoIndexScale},
                                   {"stateEndsAt", ToJson(_stateEndsAt)},
                                   {"stateDuration", std::chrono::round<TimeSpan>(_stateDuration).count()},
                                   {"players", std::move(players)},
                                   {"lockedSectorIds", _lockedCells}});
}

Json Duel::SideNode(const Side& side) const {
    Json history = Json::object();
    // The key is built before it is inserted, so the first shot becomes `round-1`. A side without
    // shots gets an empty object, not null.
    for (const bool scored : side.Shots) history[fmt::format("round-{}", history.size() + 1)] = scored;
    Json node{{"displayName", side.Profile.ShownName()},
              {"avatarUrl", side.Profile.AvatarUrl.value_or("")},
              {"currentPower", DuelRules::PowerWithHype(CardOf(side), side.HypeCount)},
              {"hype", side.Hype},
              {"hypeCount", side.HypeCount},
              {"keeperCard", ToJson(side.Keeper)},
              {"role", ToJson(&side == &_sides[_part - 1] ? PlayerRole::Striker : PlayerRole::Keeper)},
              {"score", side.Score()},
              {"scoreHistory", std::move(history)},
              {"strikerCards", ToJson(side.Strikers)}};
    if (side.Cell) node["sectorId"] = *side.Cell;
    return node;
}

} // namespace qd::server
