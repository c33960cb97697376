/*
 * Renders the menu's sounds, from single taps to layered rewards. Impact, Coins and Sparkle serve
 * as building blocks, mixed in at the moment a rise or a run of notes arrives. Reverb usually
 * closes the chain, since it acts on what the track holds by then and leaves later layers dry.
 */
#include "instruments.h"
#include "library.h"

// Everything with a pitch is in C major, like the music.
namespace qd::sounds {
namespace {

Track Impact() {
    return Thump(170, 48, 0.45).Add(0, Cymbal(1.1), 0.45);
}

/// Each rarity, from 0 to 4, climbs higher and rings longer than the one below.
Track Reveal(int rarity) {
    const std::vector<int> climb{67, 72, 76, 79, 84, 88, 91};
    // The inner braces build a vector from two iterators. Rarity 0 plays 67 and 72, ringing for
    // 0.5 seconds; rarity 4 plays six notes up to 88, ringing for 1.3.
    Track reveal = Notes(Bell, {climb.begin(), climb.begin() + 2 + rarity}, 0.065, 0.5 + 0.2 * rarity);
    reveal.Add(0, Thump(150, 55, 0.25), 0.6);
    // The layers add up, so rarity 4 gets all three. The sparkle grows from 8 bells in 0.6 seconds
    // at rarity 2 to 16 in 1.2 at rarity 4.
    if (rarity >= 2) reveal.Add(0.15, Sparkle(0.3 * rarity, 4 * rarity), 0.3);
    if (rarity >= 3) reveal.Add(0, Impact(), 0.6).Add(0.05, Notes(Brass, {48, 60, 64, 67}, 0, 0.4 * rarity), 0.7);
    if (rarity >= 4) reveal.Add(0.4, Notes(Pad, {72, 79, 83, 86}, 0, 1.8), 0.5);
    return reveal.Reverb(0.7 + 0.25 * rarity, 0.4);
}

Track Coins() {
    Track coins;
    for (int i = 0; i < 7; ++i)
        coins.Add(i * 0.06 + Chance() * 0.02, Bell(i % 2 ? 100 : 95, 0.2).Add(0, Click(6000, 0.02), 0.6), 1 - i * 0.08);
    return coins.Reverb(0.4, 0.2);
}

Track Fanfare() {
    return Notes(Brass, {67, 72, 76}, 0.12, 0.14)
        .Add(0.36, Notes(Brass, {60, 67, 76, 79}, 0, 1.1))
        .Add(0.36, Impact(), 0.6)
        .Add(0.45, Sparkle(0.9, 10), 0.25)
        .Reverb(1.2, 0.35);
}

Track Upgrade() {
    // Climbs two octaves, and the hit at 0.58 comes just before the rise ends, leaving no gap.
    return Saws(0.6, Glide(130, 523, 0.6), Constant(5))
        .Shape(Line({{0, 0}, {0.55, 0.5}, {0.6, 0}}))
        .Add(0, Whoosh(0.62, 400, 6000), 0.5)
        .Add(0.58, Impact(), 0.8)
        .Add(0.58, Notes(Bell, {72, 79, 84, 88}, 0.04, 1.1))
        .Reverb(1.2, 0.35);
}

} // namespace

void AddMenuSounds(Library& library) {
    library["button"] = Thump(900, 520, 0.07).Add(0, Click(3200, 0.015), 0.5);
    // Glides upwards, where the button's glides down, so the two taps are easy to tell apart.
    library["tab"] = Thump(520, 780, 0.09).Add(0, Whoosh(0.08, 1500, 4500), 0.25);
    library["play"] = Notes(Brass, {55, 60, 67}, 0.07, 0.3).Add(0, Thump(160, 55, 0.3)).Reverb(0.8, 0.3);
    library["progress"] = Notes(Pluck, {72, 74, 76, 79, 81, 84}, 0.055, 0.1);
    library["progress_full"] = Notes(Bell, {84, 88, 91}, 0.06, 0.6).Reverb(0.7, 0.3);

    // The whoosh is loudest three quarters through, at about 0.34 seconds, and the impact falls in
    // its fade.
    library["pack_open"] = Whoosh(0.45, 500, 5500).Add(0.4, Impact()).Add(0.45, Sparkle(0.6, 8), 0.3).Reverb(1, 0.3);
    library["card_reveal"] = Whoosh(0.16, 900, 5000).Add(0.13, Click(2200, 0.04)).Add(0.13, Thump(260, 110, 0.14));
    library["summary_item"] = Thump(420, 880, 0.09).Add(0.02, Bell(84, 0.25), 0.4);
    int rarity = 0;
    // The order of the names sets the rarity: brown is 0 and diamond 4. Moving one changes its
    // sound.
    for (const std::string name : {"brown", "green", "silver", "gold", "diamond"})
        library["reveal_" + name] = Reveal(rarity++);

    library["upgrade"] = Upgrade();
    library["level_up"] = Fanfare();
    library["coins"] = Coins();
    library["gems"] = Notes(Bell, {88, 91, 95, 98, 103}, 0.05, 0.6).Reverb(1, 0.5);
    // Makes a fresh set of coins, whose random timing differs from that of the sound above.
    library["purchase"] = Click(1800, 0.06).Add(0.06, Notes(Bell, {83, 88}, 0.09, 0.8)).Add(0.2, Coins(), 0.3);
    library["reward_claimed"] =
        Notes(Pluck, {60, 64, 67, 72}, 0.06, 0.5).Add(0.2, Sparkle(0.5, 7), 0.4).Reverb(0.9, 0.35);

    library["opponent_found"] = Notes(Brass, {45, 57, 64}, 0, 0.16)
                                    .Add(0.18, Notes(Brass, {48, 60, 67, 72}, 0, 0.7))
                                    .Add(0.18, Impact(), 0.8)
                                    .Reverb(1, 0.3);
}

} // namespace qd::sounds
