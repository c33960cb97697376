/*
 * Holds and edits sound as a plain vector of samples. The editing methods change the track in
 * place and return it, so calls chain and their order matters: each works on what has been added
 * so far. Times become sample positions in ToSamples, and values stay unbounded until SaveAsWav
 * turns them into 16-bit numbers.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace qd::sounds {
namespace {

// Takes no negative time, because the result is unsigned.
std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// `line` is a copy because the echoes are fed back into it; `output` receives the echoes alone and
// must be as long.
void AddEchoes(std::vector<double>& output, std::vector<double> line, std::size_t delay, double room) {
    // Chosen so that the echo falls to a thousandth in `room` seconds: a 0.025 second delay in a 1
    // second room gives 0.84, and 40 passes give 0.001.
    const double feedback = std::pow(0.001, delay / SampleRate / room);
    double damped = 0;
    for (std::size_t i = delay; i < line.size(); ++i) {
        // A low-pass filter: each pass loses more treble, as it does from real walls.
        damped += (line[i - delay] - damped) * 0.55;
        line[i] += damped * feedback;
        output[i] += damped * feedback;
    }
}

/// An all-pass filter: smears single echoes without colouring them.
void Diffuse(std::vector<double>& samples, std::size_t delay) {
    // The formula needs the earlier input as well as the earlier output, and the loop overwrites
    // the input.
    const std::vector<double> input = samples;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = -0.6 * input[i] + (i >= delay ? input[i - delay] + 0.6 * samples[i - delay] : 0);
}

} // namespace

Track::Track(double seconds, const Curve& signal) : _samples(ToSamples(seconds)) {
    // The curve is used only here, so it may refer to the caller's local variables.
    for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] = signal(i / SampleRate);
}

Track& Track::Add(double start, const Track& other, double gain) {
    const std::size_t first = ToSamples(start);
    _samples.resize(std::max(_samples.size(), first + other._samples.size()));
    for (std::size_t i = 0; i < other._samples.size(); ++i) _samples[first + i] += other._samples[i] * gain;
    return *this;
}

Track& Track::Shape(const Curve& gain) {
    for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] *= gain(i / SampleRate);
    return *this;
}

Track& Track::Reverb(double room, double wet) {
    // Room for the tail must exist before the copies are made. At 0.8 of `room` the echo is down
    // to about 0.004.
    _samples.resize(_samples.size() + ToSamples(room * 0.8));
    Track echo;
    echo._samples.resize(_samples.size());
    // The delays share no common factor, so their echoes rarely coincide.
    for (const std::size_t delay : {1213, 1399, 1583, 1777, 1951, 2143})
        AddEchoes(echo._samples, _samples, delay, room);
    for (const std::size_t delay : {233, 557}) Diffuse(echo._samples, delay);
    return Add(0, echo, wet / 4);
}

Track& Track::Wrap(double seconds) {
    const std::size_t length = ToSamples(seconds);
    // The remainder lets a tail longer than the loop go round more than once.
    for (std::size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    _samples.resize(length);
    return *this;
}

Track& Track::End(double seconds) {
    _samples.resize(ToSamples(seconds));
    // Fades over 0.1 seconds, or a quarter of a shorter track. At 11.35 of 11.4 seconds the gain
    // is 0.5.
    return Shape([=](double time) { return std::min(1.0, (seconds - time) / std::min(0.1, seconds / 4)); });
}

Track& Track::Normalize() {
    // The projection only guides the search and the sample itself comes back, hence the outer abs.
    // The track needs a sample other than 0.
    const double peak = std::abs(std::ranges::max(_samples, {}, [](double sample) { return std::abs(sample); }));
    return Shape([=](double) { return 1 / peak; });
}

void Track::SaveAsWav(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    // From here on a failure, including one to open the file, throws instead of passing unnoticed.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    const auto put = [&](std::int64_t value, int bytes) {
        // Lowest byte first, as WAV requires, whatever the machine's own order.
        for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> 8 * byte));
    };
    const std::int64_t dataSize = std::ssize(_samples) * 2;

    out << "RIFF";
    // The 36 bytes are WAVE (4), the format chunk (24) and the data chunk's header (8).
    put(36 + dataSize, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // Mono
    put(AudioClip::SampleRate, 4);
    put(AudioClip::SampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(dataSize, 4);
    // A peak of 1 becomes 30000, below the limit of 32767. Samples beyond about 1.09 would wrap
    // round, so normalise first.
    for (const double sample : _samples) put(std::lround(sample * 30'000), 2);
}

} // namespace qd::sounds
