#pragma once

#include "tutorial/match/steps/tutorial_model.h"

namespace qd {

/// Walks through the steps of one round part.
class TutorialStepsController : public Owner {
public:
    explicit TutorialStepsController(TutorialModel& tutorial) : _tutorial(tutorial) {}

    void Initialize() { _tutorial.StepCompleted.WhereTrue().Subscribe(*this, &TutorialStepsController::Advance); }
    /// A part whose steps cannot be read is played without them. Once the match is initialised, the first step
    /// reaches its processor at once, before the part enters `Anticipation`.
    void InitializeSteps(const TutorialRoundConfig& round);

private:
    void Advance();
    /// Hands the step at the front to its processor, past those that nothing carries out.
    void StartSteps();

    TutorialModel& _tutorial;
};

} // namespace qd
