#pragma once

#include <variant>

#include "foundation/guide/guide_target_manager.h"
#include "platform/runtime/property.h"

namespace qd {

struct FocusAnimationProperties {
    /// Darkens everything but the target.
    bool ShowFocusHole = true;
    /// Until the hand is shown; a tap counts from the start.
    int ClickActionAllowedDelayInSeconds = 0;
    float Scale = 1;

    static constexpr FocusAnimationProperties Default() { return {}; }
};

/// Points at an element and blocks nothing. It stays until its publisher dismisses it.
struct ElementFocus {
    GuideTargetPtr Target;
    FocusAnimationProperties Properties;
};

/// Blocks every touch but a tap on the target, which clicks it.
struct ButtonClick : ElementFocus {
    Action AdditionalAction;

    /// The same target, a button.
    const GuideTargetPtr& Button() const { return Target; }
};

struct NarratorRequest {
    /// Terms, shown one after another.
    std::vector<std::string> Texts;
    Action AdditionalAction;
};

using GuideRequest = std::variant<ElementFocus, ButtonClick, NarratorRequest>;
using GuideRequestPtr = std::shared_ptr<const GuideRequest>;

/// How anybody asks for the guide. A new request replaces the one on screen, whose task then never finishes.
struct GuideTriggerModel {
    /// Keeps its value after the guide has gone.
    Property<GuideRequestPtr> GuideRequested;
    /// Carries what to do once the guide has gone; may be empty.
    Command<Action> RequestGuideDismiss;

    void RequestElementFocus(GuideTargetPtr target, FocusAnimationProperties properties);
    /// Done when the button has been clicked and the guide has gone.
    Task<> RequestButtonClick(GuideTargetPtr button,
                              FocusAnimationProperties properties = FocusAnimationProperties::Default());
    /// Done when the last text has been read and the guide has gone.
    Task<> RequestNarrator(std::vector<std::string> terms);

    void RequestGuideSceneDismiss(Action onComplete = {}) { RequestGuideDismiss.Execute(std::move(onComplete)); }
};

} // namespace qd
