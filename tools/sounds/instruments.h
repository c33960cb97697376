#pragma once

#include "track.h"

/// Pitches are MIDI note numbers (60 is middle C); lengths are seconds.
namespace qd::sounds {

/// From 0 to 1; the same sequence in every build.
double Chance();

Curve Constant(double value);
/// Straight lines through points of (time, value).
Curve Line(std::vector<std::pair<double, double>> points);
/// From one frequency to another, evenly in pitch, and then steady.
Curve Glide(double from, double to, double seconds);
/// A strike that has died away after `seconds`.
Curve Decay(double seconds);

Track Sine(double seconds, const Curve& hertz);
/// A band of noise, the narrower the higher `sharpness` is.
Track Noise(double seconds, const Curve& hertz, double sharpness);
/// Three detuned saws behind a low-pass filter that opens to `brightness` times the pitch.
Track Saws(double seconds, const Curve& hertz, const Curve& brightness);

using Instrument = Track (*)(int note, double seconds);
Track Bell(int note, double seconds);
Track Pluck(int note, double seconds);
Track Brass(int note, double seconds);
Track Pad(int note, double seconds);
Track Bass(int note, double seconds);

/// The notes, each `step` after the one before; a chord when that is 0.
Track Notes(Instrument instrument, const std::vector<int>& notes, double step, double seconds);

Track Thump(double fromHertz, double toHertz, double seconds);
Track Click(double hertz, double seconds);
Track Clap();
Track Cymbal(double seconds);
Track Whoosh(double seconds, double fromHertz, double toHertz);
/// High bells at random moments.
Track Sparkle(double seconds, int count);

} // namespace qd::sounds
