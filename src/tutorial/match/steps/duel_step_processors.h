/*
 * Declares the processors that act on the duel session, the action timer and the segment
 * processor, which they refer to but do not own. Steps arrive through the subscription that each
 * makes in Initialize with itself as owner. Work that may have to end sooner is kept in a separate
 * Owner member.
 */
#pragma once

#include "tutorial/match/steps/step_processor.h"

namespace qd {

class IActionSegmentProcessor;
class Random;
struct ActionTimerModel;
struct DuelSessionModel;

// The steps that play the duel.

class DelayProcessor : public StepProcessor {
public:
    using StepProcessor::StepProcessor;

    void Initialize();
};

class SetStateProcessor : public StepProcessor {
public:
    SetStateProcessor(TutorialModel& tutorial, DuelSessionModel& session)
        : StepProcessor(tutorial), _session(session) {}

    void Initialize();

private:
    DuelSessionModel& _session;
};

class WaitForActionProcessor : public StepProcessor {
public:
    WaitForActionProcessor(TutorialModel& tutorial, DuelSessionModel& session)
        : StepProcessor(tutorial), _session(session) {}

    void Initialize();

private:
    // Ignores an empty or unwanted cell and keeps listening; the first accepted one releases the
    // listener and completes the step.
    void OnCellChosen(const std::vector<int>& wanted, std::optional<int> cell);

    DuelSessionModel& _session;
    // Separate from the processor's own ownership, so that releasing it ends the wait for a cell
    // but keeps the subscription to later steps.
    Owner _cellListener;
};

class OpponentActionProcessor : public StepProcessor {
public:
    OpponentActionProcessor(TutorialModel& tutorial, DuelSessionModel& session, IActionSegmentProcessor& segments)
        : StepProcessor(tutorial), _session(session), _segments(segments) {}

    void Initialize();

private:
    DuelSessionModel& _session;
    IActionSegmentProcessor& _segments;
};

class OpponentReactionProcessor : public StepProcessor {
public:
    OpponentReactionProcessor(TutorialModel& tutorial, DuelSessionModel& session, IActionSegmentProcessor& segments,
                              Random& random)
        : StepProcessor(tutorial), _session(session), _segments(segments), _random(random) {}

    void Initialize();

private:
    DuelSessionModel& _session;
    IActionSegmentProcessor& _segments;
    Random& _random;
};

class TimerProcessor : public StepProcessor {
public:
    TimerProcessor(TutorialModel& tutorial, ActionTimerModel& timer) : StepProcessor(tutorial), _timer(timer) {}

    void Initialize();

private:
    // Sets the timer to its full duration and completes the step when its own wait ends, without
    // reading CurrentTime.
    void Run(float seconds);

    ActionTimerModel& _timer;
    /// The one timer running; a new step's replaces it.
    Owner _run;
};

} // namespace qd
