#include "tutorial/guide/scene/guide_controller.h"

namespace qd {

void GuideController::Initialize() {
    const GuideRequestPtr request = _guide.GuideRequested.Value();
    if (request) std::visit([this](const auto& kind) { Process(kind); }, *request);
    else _guide.RequestGuideSceneDismiss();
}

void GuideController::Process(const ButtonClick& request) {
    _focus.DismissAnimationComplete.First().Subscribe(*this, [this, request] {
        request.Target->InvokeButtonClick();
        _guide.RequestGuideSceneDismiss(request.AdditionalAction);
    });
    TriggerElementFocus(request, true);
}

void GuideController::Process(const NarratorRequest& request) {
    _narrator.DismissAnimationComplete.Subscribe(
        *this, [this, action = request.AdditionalAction] { _guide.RequestGuideSceneDismiss(action); });
    _narrator.Texts.Set(request.Texts);
    _narrator.Active.Set(true);
}

void GuideController::TriggerElementFocus(const ElementFocus& request, bool blockInteraction) {
    _focus.BlockInteraction.Set(blockInteraction);
    _focus.ShowFocusHole.Set(request.Properties.ShowFocusHole);
    _focus.Target.Set(request.Target);
    _focus.ClickActionAllowedDelayInSeconds.Set(request.Properties.ClickActionAllowedDelayInSeconds);
    _focus.FocusScale.Set(request.Properties.Scale);
    _focus.Active.Set(true);
}

} // namespace qd
