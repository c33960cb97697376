#include "match/hud/shot_clip_model.h"

#include "match/session/match_kind.h"

namespace qd {

void AfterShotShown(Owner& owner, const ShotClipModel& clip, Action action) {
    clip.IsAwaited.WhereEquals(false).First().Subscribe(
        owner, [&owner, action = std::move(action)] { After(owner, MatchConstants::ShotResultDelay, action); });
}

} // namespace qd
