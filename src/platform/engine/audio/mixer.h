#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "platform/engine/audio/audio_clip.h"

namespace qd {

enum class MixerGroup { Music, SFX, Menu };

/// Sums the playing voices. It knows no device: whoever has one pulls `Render`, on any thread. Times are seconds.
class Mixer {
public:
    using VoiceId = std::uint64_t;

    /// A group at this level is silent.
    static constexpr float SilenceDecibels = -80;

    struct Playback {
        std::shared_ptr<const AudioClip> Clip;
        MixerGroup Group = MixerGroup::SFX;
        float Volume = 1;
        /// A speed, above 0.
        float Pitch = 1;
        bool Loop = false;
        double Delay = 0;
        double Offset = 0;
    };

    /// The voice stays, also past its clip's end, until it is stopped.
    VoiceId Play(Playback playback);
    void Stop(VoiceId voice);
    void SetPaused(VoiceId voice, bool paused);
    /// Linear, from the voice's present volume.
    void FadeTo(VoiceId voice, float volume, double duration);

    void SetGroupDecibels(MixerGroup group, float decibels);

    /// Fills `output` with the next mono samples, within -1 to 1.
    void Render(std::span<float> output);

private:
    struct Voice {
        void AddTo(std::span<float> output, float gain);

        Playback Source;
        std::int64_t SamplesToWait = 0;
        double Position = 0;
        double Volume = 0;
        double FadeStep = 0;
        std::int64_t FadeSamples = 0;
        bool Paused = false;
    };

    std::mutex _mutex;
    std::map<VoiceId, Voice> _voices;
    std::array<float, 3> _groupGains{1, 1, 1};
    VoiceId _nextId = 0;
};

} // namespace qd
