#pragma once

#include "tutorial/match/steps/tutorial_model.h"

namespace qd {

/// Walks through the steps of one round part.
class TutorialStepsController : public Owner {
public:
    explicit TutorialStepsController(TutorialModel& tutorial) : _tutorial(tutorial) {}

    void Initialize() { _tutorial.StepCompleted.Subscribe(*this, &TutorialStepsController::Advance); }
    /// A part whose steps cannot be read is played without them. They wait for `StartSteps`.
    void InitializeSteps(const TutorialRoundConfig& round);
    /// Hands the step at the front to its processor: the first one once the part has begun, which clears what the
    /// last part left.
    void StartSteps();

private:
    void Advance();

    TutorialModel& _tutorial;
};

} // namespace qd
