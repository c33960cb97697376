#pragma once

#include "platform/runtime/property.h"
#include "platform/runtime/timers.h"

namespace qd {

/// Whether the clip of the round part's shot is still to come on screen. The widgets count the delay of a shot's
/// result from the clip's start, since the clip shows the result that much earlier and may take a while to arrive.
struct ShotClipModel {
    /// From the stats before the shot until its clip starts, or until it is clear that no clip will show the shot.
    Property<bool> IsAwaited;
};

/// Runs the action once the shot under way is on screen: at once when no clip is awaited.
void WhenShotShown(Owner& owner, const ShotClipModel& clip, Action action);
/// Runs the action `MatchConstants::ShotResultDelay` after that.
void AfterShotShown(Owner& owner, const ShotClipModel& clip, Action action);

} // namespace qd
