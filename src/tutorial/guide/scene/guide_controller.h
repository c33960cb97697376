#pragma once

#include "tutorial/guide/guide_trigger_model.h"

namespace qd {

struct FocusModel {
    Property<bool> Active;
    Property<bool> BlockInteraction{true};
    Property<bool> ShowFocusHole;
    /// The target whose rectangle the focus follows.
    Property<GuideTargetPtr> GuideTargetRectTransform;
    Property<float> FocusScale{1};
    Property<int> ClickActionAllowedDelayInSeconds;
    Command<> DismissAnimationComplete;
};

struct NarratorModel {
    Property<bool> Active;
    Property<std::vector<std::string>> Texts;
    Command<> DismissAnimationComplete;
};

/// Performs the one request that its scene was loaded for.
class GuideController : public Owner {
public:
    GuideController(GuideTriggerModel& guide, FocusModel& focus, NarratorModel& narrator)
        : _guide(guide), _focus(focus), _narrator(narrator) {}

    void Initialize();
    void Process(GuideRequestPtr request);
    void TriggerElementFocus(const ElementFocus& request);
    void TriggerNarratorGuide(const NarratorRequest& request);
    /// After the focus's or the narrator's closing animation.
    void GuideFinished();

private:
    GuideTriggerModel& _guide;
    FocusModel& _focus;
    NarratorModel& _narrator;
    GuideRequestPtr _guideRequest;
};

} // namespace qd
