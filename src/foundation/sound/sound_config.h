#pragma once

#include "platform/engine/audio/mixer.h"
#include "platform/runtime/json.h"

namespace qd {

/// How one sound is played: an entry of data/sounds.json, whose name is also that of its clip in sounds/.
struct SoundConfig {
    MixerGroup Group = MixerGroup::SFX;
    /// Loudness as it is heard, 0 to 1.
    float Volume = 1;
    float FadeInDuration = 0;
    float FadeOutDuration = 0;
    bool Loop = false;
    /// Each play has a pitch within this distance of 1.
    float PitchVariationDelta = 0;
    /// In place of the variation, each play has a pitch from `MinPitch` to `MaxPitch`, both included.
    bool UseRandomBetweenMinMaxPitch = false;
    float MinPitch = 1;
    float MaxPitch = 1;

    void MapJson(JsonMap& map) {
        map("group", Group);
        map("volume", Volume);
        map("fadeIn", FadeInDuration);
        map("fadeOut", FadeOutDuration);
        map("loop", Loop);
        map("pitchVariation", PitchVariationDelta);
        map("randomPitch", UseRandomBetweenMinMaxPitch);
        map("minPitch", MinPitch);
        map("maxPitch", MaxPitch);
    }
};

} // namespace qd
