#pragma once

#include "domain/config/tutorial_config.h"
#include "platform/runtime/property.h"
#include "tutorial/match/steps/tutorial_steps.h"

namespace qd {

struct TutorialModel {
    /// Chosen before the match screen is loaded; none when no match fits.
    Property<std::shared_ptr<const TutorialMatchConfig>> MatchConfig;
    /// Of the round part being played.
    TutorialRoundConfig RoundConfig;
    /// Null once the part has no step left.
    Property<TutorialStepPtr> CurrentStep;
    /// A processor's report that the current step is done; set back at once, as the next one starts inside the call.
    Property<bool> StepCompleted;
    Property<bool> AllStepsCompleted;
    /// No step reaches its processor before this.
    Property<bool> IsInitialized;
    /// The steps not yet completed, the current one first.
    Property<std::vector<TutorialStepPtr>> RoundSteps;

    /// Calls `handler` with each step of this kind as it becomes the current one.
    template <class Step, class Handler>
    void SubscribeToStep(Owner& owner, Handler handler) const {
        const auto steps =
            CurrentStep.Where([](const TutorialStepPtr& step) { return step && std::holds_alternative<Step>(*step); });
        CombineLatest(IsInitialized.WhereTrue(), steps)
            .Select([](bool, const TutorialStepPtr& step) { return std::get<Step>(*step); })
            .Subscribe(owner, std::move(handler));
    }
};

} // namespace qd
