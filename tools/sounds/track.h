#pragma once

#include <filesystem>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/engine/audio/audio_clip.h"

namespace qd::sounds {

constexpr double SampleRate = AudioClip::SampleRate;
constexpr double Tau = 2 * std::numbers::pi;

/// A value over time, in seconds.
using Curve = std::function<double(double)>;

/// A stretch of mono sound that grows as things are added to it.
class Track {
public:
    Track() = default;
    /// Asks `signal` once for every sample, in order.
    Track(double seconds, const Curve& signal);

    Track& Add(double start, const Track& other, double gain = 1);
    Track& Shape(const Curve& gain);
    /// `room` is the seconds in which the echo dies away.
    Track& Reverb(double room, double wet);
    /// Cuts the track to this length and adds what rings on to its start, so that it repeats without a seam.
    Track& Wrap(double seconds);
    /// Cuts or pads the track to this length, and lets its last moments fade.
    Track& End(double seconds);
    /// Makes the highest peak 1.
    Track& Normalize();

    void SaveAsWav(const std::filesystem::path& file) const;

private:
    std::vector<double> _samples;
};

} // namespace qd::sounds
