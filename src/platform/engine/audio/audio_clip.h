#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qd {

/// Mono samples at the one rate that the game uses.
struct AudioClip {
    static constexpr int SampleRate = 44'100;

    /// Throws unless the file is a 16-bit mono WAV at that rate.
    static AudioClip Load(const std::filesystem::path& file);

    /// In seconds.
    double Length() const { return static_cast<double>(Samples.size()) / SampleRate; }

    std::vector<std::int16_t> Samples;
};

} // namespace qd
