/*
 * Holds an action back until no clip is awaited and runs it once; the delayed form then starts its
 * timer on the same owner.
 */
#include "match/hud/shot_clip_model.h"

#include "match/session/match_kind.h"

namespace qd {

void WhenShotShown(Owner& owner, const ShotClipModel& clip, Action action) {
    clip.IsAwaited.WhereEquals(false).First().Subscribe(owner, std::move(action));
}

void AfterShotShown(Owner& owner, const ShotClipModel& clip, Action action) {
    WhenShotShown(owner, clip,
                  [&owner, action = std::move(action)] { After(owner, MatchConstants::ShotResultDelay, action); });
}

} // namespace qd
