/*
 * Composes two loops over the same four chords, one bar to a chord. Every position is a multiple
 * of Beat or Bar, so a change of tempo moves everything together. Notes, echoes and all may ring
 * past the last bar, because Wrap finally folds that tail onto the beginning.
 */
#include <array>

#include "instruments.h"
#include "library.h"

namespace qd::sounds {
namespace {

// 112 beats a minute: a beat lasts about 0.536 seconds and a bar about 2.14.
constexpr double Beat = 60.0 / 112;
constexpr double Bar = 4 * Beat;

struct Chord {
    int Root;
    // Needs three notes, since Arpeggio reads indices 0 to 2.
    std::vector<int> Voicing;
};

/// A minor, F, C, G.
const std::array<Chord, 4> Chords{{{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}}};

struct MelodyNote {
    int Note;
    double Beats;
};

/// Eight bars, two to a line: a call and its answer.
const std::vector<MelodyNote> Anthem{
    {76, 1.5}, {76, 0.5}, {74, 1}, {72, 1}, {69, 1.5}, {72, 0.5}, {77, 2},   //
    {76, 1.5}, {76, 0.5}, {79, 1}, {76, 1}, {74, 3},   {71, 0.5}, {74, 0.5}, //
    {76, 1.5}, {76, 0.5}, {81, 1}, {79, 1}, {77, 1.5}, {76, 0.5}, {72, 2},   //
    {76, 1},   {79, 1},   {76, 1}, {72, 1}, {74, 2},   {71, 2},
};

Track Arpeggio(Instrument instrument, const Chord& chord, double ring) {
    std::vector<int> notes;
    // Eight half beats fill the bar, an octave above the voicing: A minor gives 69, 72, 76, 72,
    // 69, 76, 72, 76.
    for (const int index : {0, 1, 2, 1, 0, 2, 1, 2}) notes.push_back(chord.Voicing[index] + 12);
    return Notes(instrument, notes, Beat / 2, ring);
}

Track Drums(bool withClaps) {
    Track drums;
    for (int beat = 0; beat < 4; ++beat) {
        // Without claps the beats 1 and 3, counted from 0, are added with gain 0 and stay silent.
        drums.Add(beat * Beat, Thump(135, 48, 0.28), withClaps || beat % 2 == 0 ? 1 : 0);
        drums.Add((beat + 0.5) * Beat, Cymbal(0.08), 0.22);
        if (withClaps && beat % 2 == 1) drums.Add(beat * Beat, Clap(), 0.5);
    }
    return drums;
}

/// Eight calm bars, eight with the anthem, and eight in which bells recall it.
Track MenuMusic() {
    constexpr int Bars = 24;
    // Kept apart so that only the harmony gets reverb; the drums and bass join dry at the end.
    Track rhythm, harmony;
    for (int bar = 0; bar < Bars; ++bar) {
        const Chord& chord = Chords[bar % Chords.size()];
        harmony.Add(bar * Bar, Notes(Pad, chord.Voicing, 0, Bar * 1.2), 0.3);
        harmony.Add(bar * Bar, Arpeggio(Pluck, chord, 0.4), 0.26);
        rhythm.Add(bar * Bar, Drums(bar >= 4 && bar < 20), 0.6);
        // The bass plays an octave below the root, except on beat 3, where it leaps up to the root
        // itself.
        for (const double beat : {0.0, 0.75, 1.5, 2.5, 3.0, 3.5})
            rhythm.Add(bar * Bar + beat * Beat, Bass(chord.Root - (beat == 3 ? 0 : 12), Beat * 0.45), 0.2);
    }
    // The whoosh peaks at about bar 7.95, just before the anthem enters at bar 8.
    harmony.Add(7.5 * Bar, Whoosh(Bar * 0.6, 500, 7000), 0.12).Add(8 * Bar, Cymbal(2), 0.2);

    double start = 8 * Bar;
    for (const auto [note, beats] : Anthem) {
        // The brass plays in octaves, and the bells repeat each note eight bars later, from bar
        // 16.
        harmony.Add(start, Brass(note - 12, beats * Beat), 0.16).Add(start, Brass(note, beats * Beat), 0.1);
        harmony.Add(start + 8 * Bar, Bell(note, 1.4), 0.2);
        start += beats * Beat;
    }
    return harmony.Reverb(1.8, 0.45).Add(0, rhythm).Wrap(Bars * Bar);
}

Track RevealMusic() {
    Track music;
    for (std::size_t bar = 0; bar < Chords.size(); ++bar) {
        const Chord& chord = Chords[bar];
        music.Add(bar * Bar, Notes(Pad, chord.Voicing, 0, Bar * 1.3), 0.55)
            .Add(bar * Bar, Pad(chord.Root, Bar * 1.2), 0.25)
            .Add(bar * Bar, Arpeggio(Bell, chord, 0.9), 0.4);
        // Pairs of low thumps, half a beat apart, beat like a heart.
        for (const double beat : {0.0, 0.5, 2.0, 2.5}) music.Add(bar * Bar + beat * Beat, Thump(90, 45, 0.3), 0.4);
    }
    return music.Reverb(2.2, 0.6).Wrap(Chords.size() * Bar);
}

} // namespace

void AddMusic(Library& library) {
    library["menu_music"] = MenuMusic();
    library["reveal_music"] = RevealMusic();
}

} // namespace qd::sounds
