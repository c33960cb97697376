#include "tutorial/match/steps/tutorial_steps_controller.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("TutorialStepsController");

std::vector<TutorialStepPtr> StepsOf(const TutorialRoundConfig& round) {
    try {
        if (round.Steps) return ReadTutorialSteps(*round.Steps);
    } catch (const JsonError& error) {
        Log.Error("Cannot read the tutorial's steps: {}", error.what());
    }
    return {};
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
    if (_tutorial.RoundSteps.empty()) return;
    _tutorial.RoundSteps.pop_front();
    StartSteps();
}

void TutorialStepsController::StartSteps() {
    const TutorialStepPtr step = _tutorial.RoundSteps.empty() ? nullptr : _tutorial.RoundSteps.front();
    _tutorial.CurrentStep.Set(step);
    if (!step) _tutorial.AllStepsCompleted.Set(true);
}

} // namespace qd
