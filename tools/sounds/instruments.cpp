/*
 * Builds tones from sines and detuned saws, and percussion from filtered noise and sliding sines.
 * A voice picks curves for pitch and brightness, renders its samples at once, and then multiplies
 * them by a volume curve. Noise, Saws and Sparkle all draw from the one generator behind Chance,
 * so the order in which sounds are made affects how they come out.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/runtime/random.h"

namespace qd::sounds {
namespace {

// Twelve notes double the frequency: 69 gives 440, 81 gives 880 and 60 about 261.6.
double Hertz(int note) {
    return 440 * std::exp2((note - 69) / 12.0);
}

/// A state-variable filter, which stays stable while its frequency moves.
struct Filter {
    // Both states carry over from sample to sample, so each signal needs a Filter of its own. They
    // are updated last because Band and Low are worked out from their old values.
    void Step(double input, double hertz, double sharpness) {
        // The tangent shoots up as the frequency nears half the sample rate, hence the cap.
        const double g = std::tan(Tau / 2 * std::min(hertz, 18'000.0) / SampleRate);
        Band = (BandState + g * (input - LowState)) / (1 + g * (g + 1 / sharpness));
        Low = LowState + g * Band;
        BandState = 2 * Band - BandState;
        LowState = 2 * Low - LowState;
    }

    double Low = 0, Band = 0, LowState = 0, BandState = 0;
};

/// Rounded at its jump, which would otherwise fold back as a whine.
double Saw(double phase, double step) {
    // `step` is how far the phase moves per sample. With step 0.01, phase 0.995 gives 0.99 - 0.25
    // = 0.74 and phase 0.005 gives -0.99 + 0.25 = -0.74, so the fall is spread over two samples.
    const double value = 2 * phase - 1;
    if (phase < step) return value + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return value - std::pow(1 + (phase - 1) / step, 2);
    return value;
}

} // namespace

double Chance() {
    // One generator with a fixed seed lives as long as the program. An extra draw anywhere shifts
    // the numbers that all later sounds receive.
    static Random random(17);
    return random.Value();
}

Curve Constant(double value) {
    return [=](double) { return value; };
}

Curve Line(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double time) {
        // Needs at least one point, in order of time. The strict comparison puts `start` at or
        // before `time` and `next` after it, so the division below is never by zero, and two
        // points at one time make a jump.
        const auto next = std::ranges::find_if(points, [=](const auto& point) { return point.first > time; });
        if (next == points.begin()) return points.front().second;
        if (next == points.end()) return points.back().second;
        const auto [start, from] = *(next - 1);
        return std::lerp(from, next->second, (time - start) / (next->first - start));
    };
}

Curve Glide(double from, double to, double seconds) {
    // Interpolates by ratio, so both ends must be nonzero and of one sign: from 130 to 523, the
    // halfway value is about 261, not 326.
    return [=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); };
}

Curve Decay(double seconds) {
    return [=](double time) {
        // Rises for 2 ms to avoid a click. The exponential alone would still be at e^-4, about
        // 0.018, at the end; the last factor brings it to exactly 0.
        return std::min(time / 0.002, 1.0) * std::exp(-4 * time / seconds) * std::max(1 - time / seconds, 0.0);
    };
}

Track Sine(double seconds, const Curve& hertz) {
    double phase = 0;
    // Adding up phase keeps the wave unbroken while the pitch moves. It relies on one call per
    // sample, in order.
    return {seconds, [&](double time) { return std::sin(phase += Tau * hertz(time) / SampleRate); }};
}

Track Noise(double seconds, const Curve& hertz, double sharpness) {
    Filter filter;
    return Track(seconds,
                 [&](double time) {
                     filter.Step(Chance() * 2 - 1, hertz(time), sharpness);
                     return filter.Band;
                 })
        .Normalize();
}

Track Saws(double seconds, const Curve& hertz, const Curve& brightness) {
    constexpr std::array Detunes{0.996, 1.0, 1.0045};
    // Random starting phases keep the three saws from jumping together at the first sample.
    std::array phases{Chance(), Chance(), Chance()};
    Filter filter;
    const auto signal = [&](double time) {
        const double pitch = hertz(time);
        double sum = 0;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            const double step = pitch * Detunes[i] / SampleRate;
            phases[i] = std::fmod(phases[i] + step, 1);
            sum += Saw(phases[i], step);
        }
        // The cutoff follows the pitch: 440 Hz at brightness 8 gives 3520 Hz.
        filter.Step(sum / 2, pitch * brightness(time), 0.9);
        return filter.Low;
    };
    return {seconds, signal};
}

Track Bell(int note, double seconds) {
    Track bell;
    // Higher partials are quieter and die sooner: the one at 4.2 lasts seconds / 2.05.
    for (const auto [ratio, gain] : {std::array{1.0, 1.0}, {2.0, 0.35}, {3.01, 0.16}, {4.2, 0.08}})
        bell.Add(0, Sine(seconds, Constant(Hertz(note) * ratio)).Shape(Decay(seconds / std::sqrt(ratio))), gain);
    return bell;
}

Track Pluck(int note, double seconds) {
    return Saws(seconds, Constant(Hertz(note)), Glide(8, 1.5, seconds / 2)).Shape(Decay(seconds));
}

Track Brass(int note, double seconds) {
    // The fixed times suit notes longer than 0.05 seconds; in a shorter one the points would be
    // out of order.
    return Saws(seconds, Constant(Hertz(note)), Line({{0, 1.5}, {0.05, 7}, {seconds, 3}}))
        .Shape(Line({{0, 0}, {0.025, 1}, {seconds * 0.65, 0.7}, {seconds, 0}}));
}

Track Pad(int note, double seconds) {
    return Saws(seconds, Constant(Hertz(note)), Constant(3))
        .Shape(Line({{0, 0}, {seconds * 0.2, 1}, {seconds * 0.75, 1}, {seconds, 0}}));
}

Track Bass(int note, double seconds) {
    return Saws(seconds, Constant(Hertz(note)), Glide(9, 3, seconds))
        .Add(0, Sine(seconds, Constant(Hertz(note))), 0.8)
        .Shape(Line({{0, 0}, {0.008, 1}, {seconds * 0.7, 0.7}, {seconds, 0}}));
}

Track Notes(Instrument instrument, const std::vector<int>& notes, double step, double seconds) {
    Track track;
    for (std::size_t i = 0; i < notes.size(); ++i) track.Add(i * step, instrument(notes[i], seconds));
    // Keeps a chord no louder at its peak than a single note. There must be at least one note.
    return track.Normalize();
}

Track Thump(double fromHertz, double toHertz, double seconds) {
    return Sine(seconds, Glide(fromHertz, toHertz, seconds / 3)).Shape(Decay(seconds));
}

Track Click(double hertz, double seconds) {
    return Noise(seconds, Constant(hertz), 1.5).Shape(Decay(seconds));
}

Track Clap() {
    return Click(1300, 0.03).Add(0.011, Click(1500, 0.03)).Add(0.022, Click(1400, 0.2));
}

Track Cymbal(double seconds) {
    return Noise(seconds, Glide(9000, 6500, seconds), 0.9).Shape(Decay(seconds));
}

Track Whoosh(double seconds, double fromHertz, double toHertz) {
    return Noise(seconds, Glide(fromHertz, toHertz, seconds), 2)
        .Shape(Line({{0, 0}, {seconds * 0.75, 1}, {seconds, 0}}));
}

Track Sparkle(double seconds, int count) {
    constexpr std::array Scale{91, 93, 96, 98, 100, 103};
    Track sparkle;
    for (int i = 0; i < count; ++i) {
        const int note = Scale[static_cast<int>(Chance() * Scale.size())];
        // Each bell falls at random within its own slot: with 0.9 seconds and 10 bells, bell 3
        // starts between 0.27 and 0.36.
        sparkle.Add(seconds * (i + Chance()) / count, Bell(note, 0.3), 1 - 0.8 * i / count);
    }
    return sparkle.Normalize();
}

} // namespace qd::sounds
