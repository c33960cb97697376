#pragma once

#include "tutorial/match/steps/tutorial_model.h"

namespace qd {

/// Walks through the steps of one round part.
class TutorialStepsController : public Owner {
public:
    explicit TutorialStepsController(TutorialModel& tutorial) : _tutorial(tutorial) {}

    void Initialize() { _tutorial.StepCompleted.Subscribe(*this, &TutorialStepsController::Advance); }
    /// A part whose steps cannot be read is played without them.
    void InitializeSteps(const TutorialRoundConfig& round);

private:
    void Advance();
    void StartFirstStep();

    TutorialModel& _tutorial;
};

} // namespace qd
