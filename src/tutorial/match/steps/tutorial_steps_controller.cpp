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
    _tutorial.AllStepsCompleted.Set(false);
    // Before the first step starts: a later part's first step runs at once, and would read the last part's shot.
    _tutorial.RoundConfig = round;
    _tutorial.RoundSteps.Set(StepsOf(round));
    StartSteps();
}

void TutorialStepsController::Advance() {
    std::vector<TutorialStepPtr> steps = _tutorial.RoundSteps.Value();
    if (!steps.empty()) steps.erase(steps.begin());
    _tutorial.RoundSteps.Set(std::move(steps));
    _tutorial.StepCompleted.Set(false);
    StartSteps();
}

void TutorialStepsController::StartSteps() {
    // Nothing would ever complete these, and the part would wait for them for good.
    std::vector<TutorialStepPtr> steps = _tutorial.RoundSteps.Value();
    const auto next = std::ranges::find_if(steps, [](const TutorialStepPtr& step) { return IsCarriedOut(*step); });
    if (next != steps.begin()) {
        steps.erase(steps.begin(), next);
        _tutorial.RoundSteps.Set(steps);
    }
    const TutorialStepPtr step = steps.empty() ? nullptr : steps.front();
    _tutorial.CurrentStep.Set(step);
    if (!step) _tutorial.AllStepsCompleted.Set(true);
}

} // namespace qd
