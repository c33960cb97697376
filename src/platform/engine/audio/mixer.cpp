/*
 * Keeps the voices in a map under one mutex and sums them into the buffer handed to Render. The
 * other calls change this state and are heard from the next buffer on, while AddTo advances fade,
 * delay and position sample by sample. A voice that has run out adds nothing but stays in the map,
 * so Stop is what lets go of its clip.
 */
#include "platform/engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qd {
namespace {

std::int64_t ToSamples(double seconds) {
    return std::llround(std::max(seconds, 0.0) * AudioClip::SampleRate);
}

/// Leaves ordinary levels alone and rounds off the peaks of a loud sum, which would crackle if cut.
float Limit(float sample) {
    constexpr float Knee = 0.8f;
    const float excess = std::abs(sample) - Knee;
    // At 1.0 the excess is 0.2, which gives 0.8 + 0.2 * tanh(1), about 0.95.
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

} // namespace

Mixer::VoiceId Mixer::Play(Playback playback) {
    const std::scoped_lock lock(_mutex);
    _voices[_nextId] = {.Source = playback,
                        .SamplesToWait = ToSamples(playback.Delay),
                        .Position = static_cast<double>(ToSamples(playback.Offset)),
                        .Volume = playback.Volume};
    return _nextId++;
}

void Mixer::Stop(VoiceId voice) {
    const std::scoped_lock lock(_mutex);
    _voices.erase(voice);
}

void Mixer::SetPaused(VoiceId voice, bool paused) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.Paused = paused;
}

void Mixer::FadeTo(VoiceId voice, float volume, double duration) {
    const std::scoped_lock lock(_mutex);
    const auto found = _voices.find(voice);
    if (found == _voices.end()) return;
    Voice& fading = found->second;
    // At least one sample, so a duration of 0 does not divide by zero but reaches the volume on
    // the next sample.
    fading.FadeSamples = std::max<std::int64_t>(ToSamples(duration), 1);
    fading.FadeStep = (volume - fading.Volume) / static_cast<double>(fading.FadeSamples);
}

void Mixer::SetGroupDecibels(MixerGroup group, float decibels) {
    const std::scoped_lock lock(_mutex);
    _groupGains.at(std::to_underlying(group)) = decibels <= SilenceDecibels ? 0 : std::pow(10.f, decibels / 20);
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.f);
    {
        const std::scoped_lock lock(_mutex);
        for (auto& [id, voice] : _voices)
            if (!voice.Paused) voice.AddTo(output, _groupGains.at(std::to_underlying(voice.Source.Group)));
    }
    std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::Voice::AddTo(std::span<float> output, float gain) {
    const auto& samples = Source.Clip->Samples;
    const auto length = static_cast<double>(samples.size());
    for (float& sum : output) {
        // The fade is counted before the delay, so it also runs while the voice still waits.
        if (FadeSamples > 0) {
            --FadeSamples;
            Volume += FadeStep;
        }
        if (SamplesToWait > 0) {
            --SamplesToWait;
            continue;
        }
        if (Position >= length) {
            if (!Source.Loop) return;
            Position = std::fmod(Position, length);
        }
        const auto index = static_cast<std::size_t>(Position);
        // Position 10.25 takes three quarters of sample 10 and one quarter of sample 11. The last
        // sample blends into the first in a loop, else into silence.
        const double next = index + 1 < samples.size() ? samples[index + 1] : Source.Loop ? samples.front() : 0;
        const double sample = std::lerp(double(samples[index]), next, Position - static_cast<double>(index));
        sum += static_cast<float>(sample / 32768 * Volume) * gain;
        Position += Source.Pitch;
    }
}

} // namespace qd
