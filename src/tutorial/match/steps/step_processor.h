#pragma once

#include "tutorial/match/steps/tutorial_model.h"

namespace qd {

/// Carries out the steps of one kind, or of a pair, and reports each as completed.
class StepProcessor : public Owner {
public:
    explicit StepProcessor(TutorialModel& tutorial) : _tutorial(tutorial) {}

protected:
    /// For a step that is done as soon as `perform` returns.
    template <class Step, class Function>
    void OnInstantStep(Function perform) {
        OnWaitingStep<Step>([this, perform](const Step& step) {
            perform(step);
            Complete();
        });
    }

    /// For a step that waits: `begin` sees to it that `Complete` is called.
    template <class Step, class Function>
    void OnWaitingStep(Function begin) {
        _tutorial.SubscribeToStep<Step>(*this, std::move(begin));
    }

    void Complete() { _tutorial.StepCompleted.Set(true); }

    template <class T>
    void CompleteOn(const Observable<T>& event) {
        event.First().Subscribe(*this, &StepProcessor::Complete);
    }

private:
    TutorialModel& _tutorial;
};

} // namespace qd
