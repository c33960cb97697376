#include "tutorial/match/steps/tutorial_steps_controller.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("TutorialStepsController");

std::vector<TutorialStepPtr> StepsOf(const TutorialRoundConfig& round) {
    try {
        if (round.Steps) return TutorialStepsConverter::ReadJson(*round.Steps);
    } catch (const JsonError& error) {
        Log.Error("Cannot read the tutorial's steps: {}", error.what());
    }
    return {};
}

bool IsCarriedOut(const TutorialStep& step) {
    return !std::holds_alternative<DrawCardStep>(step) && !std::holds_alternative<WaitForCardStep>(step) &&
           !std::holds_alternative<PlayCardStep>(step);
}

} // namespace

void TutorialStepsController::InitializeSteps(const TutorialRoundConfig& round) {
    const std::vector<TutorialStepPtr> steps = StepsOf(round);
    _tutorial.AllStepsCompleted.Set(false);
    // Before the first step starts: a later part's first step runs at once, and would read the last part's shot.
    _tutorial.RoundConfig = round;
    _tutorial.RoundSteps.assign(steps.begin(), steps.end());
    StartSteps();
}

void TutorialStepsController::Advance() {
    if (!_tutorial.RoundSteps.empty()) _tutorial.RoundSteps.pop_front();
    _tutorial.StepCompleted.Set(false);
    StartSteps();
}

void TutorialStepsController::StartSteps() {
    // Nothing would ever complete these, and the part would wait for them for good.
    while (!_tutorial.RoundSteps.empty() && !IsCarriedOut(*_tutorial.RoundSteps.front()))
        _tutorial.RoundSteps.pop_front();
    const TutorialStepPtr step = _tutorial.RoundSteps.empty() ? nullptr : _tutorial.RoundSteps.front();
    _tutorial.CurrentStep.Set(step);
    if (!step) _tutorial.AllStepsCompleted.Set(true);
}

} // namespace qd
