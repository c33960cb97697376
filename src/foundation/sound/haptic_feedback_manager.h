#pragma once

#include "foundation/sound/sound_system.h"

namespace qd {

/// A computer cannot vibrate, so a pulse is a short, low thud.
class HapticFeedbackManager : public Owner {
public:
    explicit HapticFeedbackManager(SoundSystem& sounds) : _sounds(sounds) {}

    void Perform() { _sounds.PlaySound("haptic"); }

private:
    SoundSystem& _sounds;
};

} // namespace qd
