#pragma once

#include "foundation/logging/logger.h"
#include "tutorial/guide/guide_trigger_model.h"

namespace qd {

/// The hand alone, which leaves the cards around the target to be seen.
inline constexpr FocusAnimationProperties HandOnly{.ShowFocusHole = false};

/// Has the player tap buttons that are known by their guide ids.
class GuideButtons : public Owner {
public:
    GuideButtons(GuideTriggerModel& guide, const GuideTargetManager& targets) : _guide(guide), _targets(targets) {}

    /// The button registered with that id, or null after an error line on `log`.
    GuideTargetPtr GetButtonGuideTarget(std::string_view id, const Logger& log) const;
    /// False, after an error line on `log`, when the button is not there.
    Task<bool> Click(std::string id, const Logger& log, FocusAnimationProperties properties = HandOnly);
    /// Gives the button about ten seconds to appear; false, after an error line on `log`, when it does not.
    Task<bool> ClickOnceShown(std::string id, const Logger& log, FocusAnimationProperties properties = HandOnly);

private:
    GuideTargetPtr FindButton(std::string_view id) const;

    GuideTriggerModel& _guide;
    const GuideTargetManager& _targets;
};

} // namespace qd
