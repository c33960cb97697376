#pragma once

#include "tutorial/guide/guide_trigger_model.h"

namespace qd {

struct FocusModel {
    Property<bool> Active;
    Property<bool> BlockInteraction{true};
    Property<bool> ShowFocusHole;
    Property<GuideTargetPtr> Target;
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

private:
    void Process(const ElementFocus& request) { TriggerElementFocus(request, false); }
    void Process(const ButtonClick& request);
    void Process(const NarratorRequest& request);
    void TriggerElementFocus(const ElementFocus& request, bool blockInteraction);

    GuideTriggerModel& _guide;
    FocusModel& _focus;
    NarratorModel& _narrator;
};

} // namespace qd
