/*
 * Turns the current guide request into state for the focus or narrator view, and ends the guide
 * when that view has played its closing animation. Initialize subscribes first, then processes the
 * request found in the model; with none there, it has the scene dismissed. Process keeps the
 * request, as GuideFinished needs its target and action later.
 */
#include "tutorial/guide/scene/guide_controller.h"

namespace qd {

void GuideController::Initialize() {
    _focus.DismissAnimationComplete.Subscribe(*this, &GuideController::GuideFinished);
    _narrator.DismissAnimationComplete.Subscribe(*this, &GuideController::GuideFinished);
    if (GuideRequestPtr request = _guide.GuideRequested.Value()) Process(std::move(request));
    else _guide.RequestGuideSceneDismiss();
}

void GuideController::Process(GuideRequestPtr request) {
    _guideRequest = std::move(request);
    if (const auto* const click = std::get_if<ButtonClick>(_guideRequest.get())) {
        _focus.BlockInteraction.Set(true);
        TriggerElementFocus(*click);
    } else if (const auto* const focus = std::get_if<ElementFocus>(_guideRequest.get())) {
        _focus.BlockInteraction.Set(false);
        TriggerElementFocus(*focus);
    } else if (const auto* const narrator = std::get_if<NarratorRequest>(_guideRequest.get())) {
        TriggerNarratorGuide(*narrator);
    }
}

void GuideController::TriggerElementFocus(const ElementFocus& request) {
    _focus.ShowFocusHole.Set(request.Properties.ShowFocusHole);
    _focus.GuideTargetRectTransform.Set(request.Target);
    _focus.ClickActionAllowedDelayInSeconds.Set(request.Properties.ClickActionAllowedDelayInSeconds);
    _focus.FocusScale.Set(request.Properties.Scale);
    // Last, because the presenter reads the target and the delay as soon as this turns true.
    _focus.Active.Set(true);
}

void GuideController::TriggerNarratorGuide(const NarratorRequest& request) {
    _narrator.Texts.Set(request.Texts);
    _narrator.Active.Set(true);
}

void GuideController::GuideFinished() {
    if (!_guideRequest) return;
    if (const auto* const click = std::get_if<ButtonClick>(_guideRequest.get())) {
        // The click comes before the dismissal, and the action goes along with the dismissal to
        // run after the scene's unloading, so a waiting trigger resumes with the guide gone.
        click->Button()->InvokeButtonClick();
        _guide.RequestGuideSceneDismiss(click->AdditionalAction);
    } else if (const auto* const narrator = std::get_if<NarratorRequest>(_guideRequest.get())) {
        _guide.RequestGuideSceneDismiss(narrator->AdditionalAction);
    }
}

} // namespace qd
