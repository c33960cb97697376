/*
 * Registers handlers for kinds of tutorial steps and turns the steps into changes of widget models
 * or guide requests. Handlers under OnInstantStep just act, while those under OnWaitingStep end
 * through Complete or CompleteOn. A waiting handler therefore needs a way to complete on every
 * path.
 */
#include "tutorial/match/steps/coaching_step_processors.h"

#include "platform/engine/translations.h"
#include "tutorial/guide/guide_trigger_model.h"
#include "tutorial/match/steps/tutorial_focus_manager.h"
#include "tutorial/match/widgets/tutorial_widget_models.h"

namespace qd {

void WaitForScreenTapProcessor::Initialize() {
    OnWaitingStep<WaitForScreenTapStep>([this] { WaitForTap(); });
}

Task<> WaitForScreenTapProcessor::WaitForTap() {
    _button.Active.Set(true);
    co_await _button.OnButtonTap.Wait(*this);
    // Switched off before the step completes, so the button is not still active as the next step
    // begins.
    _button.Active.Set(false);
    Complete();
}

void HintsProcessor::Initialize() {
    OnInstantStep<ShowHintStep>([this](const ShowHintStep& step) {
        // Without a translation the step's own text is shown as it stands.
        _hint.HintText.Set(Translations::Find(step.HintText).value_or(step.HintText));
        _hint.Active.Set(true);
    });
    OnInstantStep<HideHintStep>([this](const HideHintStep&) { _hint.Active.Set(false); });
}

void ToggleOverlayProcessor::Initialize() {
    OnInstantStep<ToggleOverlaysStep>(
        [this](const ToggleOverlaysStep& step) { _overlays.VisibleOverlayFilters.Set(step.Overlays); });
}

void TapOnElementProcessor::Initialize() {
    OnWaitingStep<TapOnElementStep>([this](const TapOnElementStep& step) { WaitForTapOn(step.ElementName); });
}

void TapOnElementProcessor::Dispose() {
    _guide.RequestGuideSceneDismiss();
}

// The name is taken by value because the coroutine can outlast the step that it was read from.
Task<> TapOnElementProcessor::WaitForTapOn(std::string element) {
    const TutorialFocusManager* const cards = TutorialFocusManager::Instance;
    GuideTargetPtr target;
    if (cards && element == "playerCard") target = cards->PlayerCard();
    else if (cards && element == "opponentCard") target = cards->OpponentCard();
    // An unknown name or an absent focus manager leaves no target; the step then completes at once
    // instead of stalling.
    if (target)
        co_await _guide.RequestButtonClick(target, {.ShowFocusHole = true, .ClickActionAllowedDelayInSeconds = 1});
    Complete();
}

void TutorialTooltipDialogProcessor::Initialize() {
    OnWaitingStep<TutorialTooltipDialogStep>([this] {
        _dialog.Active.Set(true);
        // Watched after the dialog is opened, so its earlier closed state does not complete the
        // step.
        CompleteOn(_dialog.Active.WhereEquals(false));
    });
}

void TutorialElementFocusStepsProcessor::Initialize() {
    OnInstantStep<ShowElementFocusStep>([this](const ShowElementFocusStep& step) {
        if (const GuideTargetPtr target = _targets.Find(step.Element))
            _guide.RequestElementFocus(target, {.ShowFocusHole = false, .Scale = 0});
    });
    OnInstantStep<HideElementFocusStep>([this](const HideElementFocusStep&) { _guide.RequestGuideSceneDismiss(); });
}

} // namespace qd
