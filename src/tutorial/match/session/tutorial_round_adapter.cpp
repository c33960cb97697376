/*
 * Plays a part as timed round states, with an open-ended wait for the tutorial steps ahead of
 * ShotStats.
 */
#include "tutorial/match/session/tutorial_round_adapter.h"

#include "tutorial/match/steps/tutorial_model.h"

namespace qd {

Task<> TutorialRoundAdapter::RoundRoutine() {
    TakeNextWaitingVideo();
    _session.RoundState.Set(RoundState::Anticipation);
    if (_tutorial.RoundConfig.AutoTransitions) {
        co_await PlayState(RoundState::Preparation, 8);
        // Not awaited: the steps, not these eight seconds, decide when the part goes on.
        SetRoundState(RoundState::Boosting, 8);
    }
    co_await WaitUntil(*this, [this] { return _tutorial.AllStepsCompleted.Value(); });
    // Steps that end during Preparation still get one second of Boosting before the stats.
    if (_session.RoundState.Value() == RoundState::Preparation) co_await PlayState(RoundState::Boosting, 1);
    co_await PlayState(RoundState::ShotStats, 2);
    co_await PlayState(RoundState::Shooting, 6);
    co_await PlayState(RoundState::ShotReplay, 4);
}

Task<> TutorialRoundAdapter::PlayState(RoundState state, float seconds) {
    SetRoundState(state, seconds);
    return WaitForStateTimer();
}

} // namespace qd
