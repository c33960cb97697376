/*
 * Renders the sounds of a match by layering crowd noise, applause, brass and percussion on one
 * track each. Crowd and Applause scatter many short random sounds, and Goal, Groan and Save shape
 * and mix them. Volume curves come before the layers they should not affect, and reverb comes last
 * so that all layers share one space.
 */
#include <cmath>

#include "instruments.h"
#include "library.h"

namespace qd::sounds {
namespace {

/// The two resonances that make a vowel, in hertz.
struct Vowel {
    double Low;
    double High;
};
constexpr Vowel Ah{760, 1250};
constexpr Vowel Oh{480, 850};

/// A full stand: breath through the vowel, and single voices that stick out of it. `pitch` scales them all.
Track Crowd(double seconds, Vowel vowel, const Curve& pitch) {
    // Turns a fixed frequency into a curve that follows `pitch`. The 170 Hz rumble below does
    // without it and stays put.
    const auto scaled = [&](double hertz) { return [=](double time) { return hertz * pitch(time); }; };
    Track crowd = Noise(seconds, scaled(vowel.Low), 3);
    crowd.Add(0, Noise(seconds, scaled(vowel.High), 3.5), 0.65)
        .Add(0, Noise(seconds, scaled(2600), 2.5), 0.16)
        .Add(0, Noise(seconds, Constant(170), 1), 0.45);

    // About 14 voices a second, so 4 seconds get 56.
    for (int voice = 0; voice < seconds * 14; ++voice) {
        const double length = 0.4 + Chance() * 0.7;
        // A voice can last 1.1 seconds, so the crowd must be at least that long for `start` not to
        // be negative.
        const double start = Chance() * (seconds - length);
        const double hertz = (140 + Chance() * 220) * pitch(start);
        const Curve wavering = Line({{0, hertz * 0.85}, {length * 0.3, hertz * 1.08}, {length, hertz * 0.8}});
        crowd.Add(
            start,
            Saws(length, wavering, Constant(vowel.High / hertz)).Shape(Line({{0, 0}, {length * 0.3, 1}, {length, 0}})),
            0.075);
    }
    return crowd.Normalize();
}

Track Applause(double seconds) {
    Track hands;
    for (int clap = 0; clap < seconds * 130; ++clap) {
        const double start = Chance() * seconds;
        const double hertz = 1000 + Chance() * 1800;
        hands.Add(start, Click(hertz, 0.035), Chance());
    }
    // A late clap can ring past `seconds`, but the curve holds its last value, 0, and silences it.
    return hands.Normalize().Shape(Line({{0, 0}, {0.4, 1}, {seconds, 0}}));
}

/// The later the round, from 1 to 3, the longer and wilder.
Track Goal(int round) {
    // Rounds 1 to 3 last 3.4, 4 and 4.6 seconds.
    const double seconds = 2.8 + 0.6 * round;
    Track roar = Crowd(seconds, Ah, Line({{0, 0.8}, {0.35, 1.05 + 0.05 * round}, {seconds, 0.92}}));
    roar.Shape(Line({{0, 0}, {0.22, 1}, {seconds * 0.5, 0.85}, {seconds, 0}}));
    const Track net = Noise(0.35, Glide(5000, 1800, 0.35), 1).Shape(Decay(0.35));
    // Starts 0.6 seconds in and is that much shorter, so the applause fades out together with the
    // roar.
    roar.Add(0, net, 0.6).Add(0.6, Applause(seconds - 0.6), 0.4);
    // Round 1 has no horn, round 2 one at 0.7 seconds, and round 3 a second, longer one at 1.4.
    for (int horn = 1; horn < round; ++horn) roar.Add(0.7 * horn, Notes(Brass, {55, 60, 64}, 0, 0.45 * horn), 0.25);
    return roar.Reverb(1.4, 0.5);
}

Track Groan(double seconds, Vowel vowel) {
    // The pitch jumps up within 0.3 seconds and then sinks below where it began, which turns the
    // cheer into disappointment.
    return Crowd(seconds, vowel, Line({{0, 0.9}, {0.3, 1.25}, {seconds, 0.72}}))
        .Shape(Line({{0, 0}, {0.25, 1}, {seconds * 0.45, 0.65}, {seconds, 0}}));
}

Track Save(int round) {
    const Track gloves = Thump(210, 85, 0.16).Add(0, Click(1100, 0.07));
    const double seconds = 1.6 + 0.4 * round;
    return Track()
        .Add(0, gloves)
        .Add(0.06, Groan(seconds, Oh), 0.8)
        .Add(0.7, Applause(seconds), 0.12 * round)
        .Reverb(1.3, 0.45);
}

/// The pea rattling in the chamber makes the trill.
Track Whistle() {
    const auto trill = [](double time) { return std::sin(Tau * 36 * time); };
    // The last term starts the tone 500 Hz low and is down to 25 Hz after 0.05 seconds, like
    // breath building up. The same trill also moves the second tone and the volume, so all three
    // waver in step.
    return Sine(0.55, [=](double time) { return 2750 + 110 * trill(time) - 500 * std::exp(-time * 60); })
        .Add(0, Sine(0.55, [=](double time) { return 3080 + 120 * trill(time); }), 0.5)
        .Add(0, Noise(0.55, Constant(2900), 3), 0.35)
        .Shape([=](double time) { return 0.75 + 0.25 * trill(time); })
        .Shape(Line({{0, 0}, {0.02, 1}, {0.47, 0.9}, {0.55, 0}}))
        .Reverb(1.1, 0.3);
}

/// The action timer starts this so that it ends with the countdown; the last three seconds are urgent.
Track Countdown() {
    constexpr double Length = 11.4;
    Track ticks;
    for (int halfSecondsLeft = 22; halfSecondsLeft > 0; --halfSecondsLeft) {
        // Counts back from the end: 22 half seconds left starts at 0.4, and 1 left at 10.9.
        const double start = Length - halfSecondsLeft * 0.5;
        const bool isWhole = halfSecondsLeft % 2 == 0;
        const double hertz = isWhole ? 1250 : 950;
        ticks.Add(start, Thump(hertz * 1.2, hertz, 0.05).Add(0, Click(hertz * 2, 0.015), 0.6), isWhole ? 0.5 : 0.25);
        // Bells sound with 3, 2 and 1 seconds left, the last one higher.
        if (isWhole && halfSecondsLeft <= 6) ticks.Add(start, Bell(halfSecondsLeft == 2 ? 88 : 84, 0.35), 0.7);
    }
    // The last tick is over well before the end, so this pads with silence to the exact length.
    return ticks.End(Length);
}

Track Win() {
    // Four notes of 0.13 seconds lead to 0.52, and the chords F, G and C follow three such steps
    // apart.
    return Notes(Brass, {60, 64, 67, 72}, 0.13, 0.15)
        .Add(0.52, Notes(Brass, {53, 65, 69, 77}, 0, 0.36))
        .Add(0.91, Notes(Brass, {55, 67, 71, 79}, 0, 0.36))
        .Add(1.3, Notes(Brass, {48, 64, 72, 79, 84}, 0, 1.5))
        .Add(1.3, Thump(150, 50, 0.5).Add(0, Cymbal(1.6), 0.5), 0.7)
        .Add(0.6, Applause(3.2), 0.4)
        .Reverb(1.5, 0.4);
}

Track Lose() {
    return Notes(Brass, {64, 62, 60}, 0.32, 0.36)
        .Add(0.96, Notes(Pad, {45, 52, 57, 60}, 0, 1.7))
        .Add(0.96, Thump(100, 42, 0.7), 0.6)
        .Reverb(1.5, 0.4);
}

} // namespace

void AddMatchSounds(Library& library) {
    library["whistle"] = Whistle();
    library["kick"] =
        Thump(240, 62, 0.2).Add(0, Click(1400, 0.04), 0.9).Add(0.03, Whoosh(0.3, 2200, 700), 0.12).Reverb(0.8, 0.18);
    // The round becomes part of the key, from goal_1 and save_1 to goal_3 and save_3.
    for (int round = 1; round <= 3; ++round) {
        library["goal_" + std::to_string(round)] = Goal(round);
        library["save_" + std::to_string(round)] = Save(round);
    }
    library["timer"] = Countdown();
    library["grid"] = Thump(620, 1050, 0.06).Add(0, Click(4200, 0.012), 0.4);
    library["haptic"] = Thump(110, 60, 0.07);
    library["win"] = Win();
    library["lose"] = Lose();
}

} // namespace qd::sounds
