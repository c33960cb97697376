#pragma once

#include "foundation/sound/sound_system.h"
#include "platform/runtime/timers.h"

namespace qd {

/// A computer cannot vibrate, so a pulse is a short, low thud.
class HapticFeedbackManager : public Owner {
public:
    explicit HapticFeedbackManager(SoundSystem& sounds) : _sounds(sounds) {}

    void Perform() { _sounds.PlaySound("haptic"); }
    /// The second pulse follows 0.1 s later, unless the manager has gone by then.
    void PerformDouble() {
        Perform();
        After(*this, 0.1s, [this] { Perform(); });
    }

private:
    SoundSystem& _sounds;
};

} // namespace qd
