/*
 * Walks a round part through its fixed states, each lasting until the session's timer has run out.
 * `Tick` lowers that timer, which also serves the game loop's countdown, while the coroutine waits
 * on it.
 */
#include "match/local_duel/local_duel_round_adapter.h"

#include "foundation/time/time_provider.h"
#include "platform/runtime/random.h"

namespace qd {

namespace {

// Played in this order. At a time scale of 1 a part takes 2 + 10 + 2 + 2 + 6 + 4 = 26 s.
constexpr std::array<std::pair<RoundState, float>, 6> StateSeconds{{
    {RoundState::Anticipation, 2},
    {RoundState::Preparation, 10},
    {RoundState::Boosting, 2},
    {RoundState::ShotStats, 2},
    {RoundState::Shooting, 6},
    {RoundState::ShotReplay, 4},
}};

} // namespace

void LocalDuelRoundAdapter::Initialize() {
    for (PlayerDuelModel* side : {&_session.PlayerModel, &_session.OpponentModel}) {
        side->ScoreHistory.Subscribe(*this, [side](const std::vector<bool>& history) {
            // Counted afresh from the whole history at each change: goal, miss, goal gives 2.
            side->Score.Set(static_cast<int>(std::ranges::count(history, true)));
        });
    }
}

void LocalDuelRoundAdapter::Tick() {
    if (_session.StateTimer > 0) _session.StateTimer -= Time::Delta();
}

Task<> LocalDuelRoundAdapter::RoundRoutine() {
    BeginPart();
    for (const auto& [state, seconds] : StateSeconds) {
        SetRoundState(state, seconds);
        co_await WaitForStateTimer();
    }
}

void LocalDuelRoundAdapter::BeginPart() {
    // Nothing raises a side's hype count in a duel on the device, so hype adds nothing to the power.
    for (PlayerDuelModel* side : {&_session.PlayerModel, &_session.OpponentModel})
        side->Power.Set(_session.CardOf(*side).Power);
    TakeNextWaitingVideo();
}

void LocalDuelRoundAdapter::TakeNextWaitingVideo() {
    // Takes the index drawn last time and draws the following one, so the next clip is known a
    // part ahead.
    _session.WaitingVideoIndex =
        std::exchange(_session.NextWaitingVideoIndex, _random.Range(0, DuelSessionModel::WaitingVideoCount));
}

void LocalDuelRoundAdapter::SetRoundState(RoundState state, float seconds) {
    // The times are set before the state, so its subscribers read the new ones. At a scale of 0.1,
    // Preparation's 10 s become 1 s.
    _session.StateDuration = _session.StateTimer = _session.TimeScale * seconds;
    _session.StateEndsAt = AddSeconds(_time.UtcNow(), seconds);
    _session.RoundState.Set(state);
}

Task<> LocalDuelRoundAdapter::WaitForStateTimer() {
    return WaitUntil(*this, [this] { return _session.StateTimer <= 0; });
}

} // namespace qd
