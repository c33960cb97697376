#pragma once

#include "tutorial/guide/guide_trigger_model.h"

namespace qd {

/// The hand alone, which leaves the cards around the target to be seen.
inline constexpr FocusAnimationProperties HandOnly{.ShowFocusHole = false};

/// Has the player tap buttons that are known by their guide ids.
class GuideButtons : public Owner {
public:
    GuideButtons(GuideTriggerModel& guide, const GuideTargetManager& targets) : _guide(guide), _targets(targets) {}

    /// Gives the button about ten seconds to appear; false, after an error line, when it does not.
    Task<bool> Click(std::string id, FocusAnimationProperties properties = HandOnly);

private:
    GuideTriggerModel& _guide;
    const GuideTargetManager& _targets;
};

} // namespace qd
