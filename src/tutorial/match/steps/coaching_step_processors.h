/*
 * Declares processors for steps that wait for taps, drive hints, overlays and a tooltip dialog, or
 * point a guide at something. Each hands the TutorialModel to StepProcessor, through which it
 * receives its steps and reports them as completed, and keeps references to the models it works
 * on. It does not own those models, so they must outlive it.
 */
#pragma once

#include "tutorial/match/steps/step_processor.h"

namespace qd {

// Declarations are enough here because the classes hold only references; a source file that
// touches the members must include the definitions.
class GuideTargetManager;
struct GuideTriggerModel;
struct TapButtonModel;
struct TutorialHintModel;
struct TutorialOverlaysModel;
struct TutorialTooltipDialogModel;

// The steps that speak to the player and point at things.

class WaitForScreenTapProcessor : public StepProcessor {
public:
    WaitForScreenTapProcessor(TutorialModel& tutorial, TapButtonModel& button)
        : StepProcessor(tutorial), _button(button) {}

    void Initialize();

private:
    Task<> WaitForTap();

    TapButtonModel& _button;
};

class HintsProcessor : public StepProcessor {
public:
    HintsProcessor(TutorialModel& tutorial, TutorialHintModel& hint) : StepProcessor(tutorial), _hint(hint) {}

    void Initialize();

private:
    TutorialHintModel& _hint;
};

class ToggleOverlayProcessor : public StepProcessor {
public:
    ToggleOverlayProcessor(TutorialModel& tutorial, TutorialOverlaysModel& overlays)
        : StepProcessor(tutorial), _overlays(overlays) {}

    void Initialize();

private:
    TutorialOverlaysModel& _overlays;
};

class TapOnElementProcessor : public StepProcessor {
public:
    TapOnElementProcessor(TutorialModel& tutorial, GuideTriggerModel& guide) : StepProcessor(tutorial), _guide(guide) {}

    void Initialize();
    /// Takes the guide away with the match, whichever step called it up.
    void Dispose();

private:
    // Takes the name by value, so that the wait does not depend on the step that held it.
    Task<> WaitForTapOn(std::string element);

    GuideTriggerModel& _guide;
};

class TutorialTooltipDialogProcessor : public StepProcessor {
public:
    TutorialTooltipDialogProcessor(TutorialModel& tutorial, TutorialTooltipDialogModel& dialog)
        : StepProcessor(tutorial), _dialog(dialog) {}

    void Initialize();

private:
    TutorialTooltipDialogModel& _dialog;
};

class TutorialElementFocusStepsProcessor : public StepProcessor {
public:
    TutorialElementFocusStepsProcessor(TutorialModel& tutorial, GuideTriggerModel& guide, GuideTargetManager& targets)
        : StepProcessor(tutorial), _guide(guide), _targets(targets) {}

    void Initialize();

private:
    // TapOnElementProcessor refers to this type of model too, so a change in how one of them uses
    // it must take the other into account.
    GuideTriggerModel& _guide;
    GuideTargetManager& _targets;
};

} // namespace qd
