#pragma once

#include "match/local_duel/local_duel_round_adapter.h"

namespace qd {

struct TutorialModel;

/// Holds the shot back until the part's steps are done.
class TutorialRoundAdapter final : public LocalDuelRoundAdapter {
public:
    TutorialRoundAdapter(DuelSessionModel& session, ITimeProvider& time, Random& random, const TutorialModel& tutorial)
        : LocalDuelRoundAdapter(session, time, random), _tutorial(tutorial) {}

    Task<> RoundRoutine() override;

private:
    Task<> PlayState(RoundState state, float seconds);

    const TutorialModel& _tutorial;
};

} // namespace qd
