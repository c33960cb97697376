/*
 * Plays sounds through the sound system and checks them from two sides: what the system reports as
 * playing, and what the mixer really renders. The two can differ, as a stopped sound is no longer
 * playing but is still heard while it fades. Rendering moves the mix on, so consecutive
 * measurements cover consecutive stretches, while the simulation's own time decides when sounds
 * end and delayed pulses fall due.
 */
#include <gtest/gtest.h>

#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/sound/haptic_feedback_manager.h"
#include "foundation/sound/sound_system.h"
#include "platform/engine/application.h"
#include "platform/runtime/assets.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct Sound : testing::Test {
    /// Of the next stretch of the mix.
    float Peak(Seconds span = 0.2s) {
        std::vector<float> mix(static_cast<std::size_t>(span.count() * AudioClip::SampleRate));
        mixer.Render(mix);
        return std::ranges::max(mix);
    }

    // Each member is built from the ones above it. Destruction runs the other way, so the sound
    // system goes before the mixer and preferences it refers to.
    Simulation simulation;
    Application application{simulation.Folder("profile")};
    DeviceKeyValuePreferencesRepository store{application};
    GamePreferencesRepository preferences{store};
    Mixer mixer;
    SoundSystem sounds{mixer, preferences, application};
};

TEST_F(Sound, EveryConfiguredSoundIsAudibleAndOnlyLoopsLast) {
    for (const auto& [name, config] : SoundSystem::ShippedConfigs()) {
        sounds.PlaySound(name);
        EXPECT_GT(Peak(1s), 0.02f) << name;
        // Twelve seconds must outlast each sound that does not loop, so whatever still plays is a
        // loop.
        simulation.Skip(12s);
        EXPECT_EQ(sounds.IsPlaying(name), config.Loop) << name;
        sounds.StopAllSoundsOfType(name);
        // Leaves time for the fade-out; a remainder would also count towards the next sound's
        // peak.
        simulation.Skip(2s);
        EXPECT_EQ(Peak(), 0) << name;
    }
}

/// The seconds from the start of the mix to its last audible sample.
double AudibleLength(Mixer& mixer, Seconds span) {
    std::vector<float> mix(static_cast<std::size_t>(span.count() * AudioClip::SampleRate));
    mixer.Render(mix);
    // Searches from the back, so the distance to the reversed end is the number of samples up to
    // and including the last audible one. A silent mix finds nothing and gives 0.
    const auto last =
        std::ranges::find_if(mix.rbegin(), mix.rend(), [](float sample) { return std::abs(sample) > 1e-3f; });
    return static_cast<double>(std::distance(last, mix.rend())) / AudioClip::SampleRate;
}

TEST(SoundPitch, AFixedRandomPitchPlaysAtThatSpeedAndSetsTheEnd) {
    Simulation simulation;
    Application application{simulation.Folder("profile")};
    DeviceKeyValuePreferencesRepository store{application};
    GamePreferencesRepository preferences{store};
    // Each call makes a sound system that knows only the whistle. The caller keeps it, because it
    // is asked later whether the sound still plays.
    const auto playWhistle = [&](Mixer& mixer, const SoundConfig& config) {
        auto sounds = std::make_unique<SoundSystem>(mixer, preferences, application,
                                                    std::map<std::string, SoundConfig>{{"whistle", config}});
        sounds->PlaySound("whistle");
        return sounds;
    };
    const double length = AudioClip::Load(Assets::Path("sounds/whistle.wav")).Length();

    Mixer plainMix, halfMix;
    const auto plain = playWhistle(plainMix, {.Group = MixerGroup::Menu});
    const auto half = playWhistle(
        halfMix, {.Group = MixerGroup::Menu, .UseRandomBetweenMinMaxPitch = true, .MinPitch = 0.5f, .MaxPitch = 0.5f});
    // At half speed the same samples take twice as long: a whistle audible for 0.6 s should be
    // heard for 1.2 s. Each span has a second to spare so that the end is not cut off.
    EXPECT_NEAR(AudibleLength(halfMix, Seconds(2 * length + 1)), 2 * AudibleLength(plainMix, Seconds(length + 1)),
                0.01);

    // With a clip of length L the half-speed whistle ends at 2L + 0.1 s. This stops at 2L + 0.05
    // s, just before it, and the next run reaches 2L + 0.15 s, just after.
    simulation.Run(Seconds(2 * length + 0.05));
    EXPECT_FALSE(plain->IsPlaying("whistle"));
    EXPECT_TRUE(half->IsPlaying("whistle"));
    simulation.Run(0.1s);
    EXPECT_FALSE(half->IsPlaying("whistle")) << "It ends 0.1 s after twice its clip's length";
}

TEST(SoundEnd, ASoundThatEndsByItselfCountsAsStoppedOnceItHasFadedOut) {
    Simulation simulation;
    Application application{simulation.Folder("profile")};
    DeviceKeyValuePreferencesRepository store{application};
    GamePreferencesRepository preferences{store};
    Mixer mixer;
    SoundSystem sounds(mixer, preferences, application,
                       {{"whistle", {.Group = MixerGroup::Menu, .FadeOutDuration = 0.5f}}});
    const Seconds length(AudioClip::Load(Assets::Path("sounds/whistle.wav")).Length());

    const auto ended = sounds.PlaySound("whistle").value();
    // The whistle ends 0.1 s after its clip, so this is 0.05 s into a fade-out of half a second.
    simulation.Run(length + 0.15s);
    EXPECT_FALSE(sounds.IsPlaying("whistle"));
    EXPECT_FALSE(ended.IsStopped()) << "Past its end it fades out, and a feedback that loops waits for that";
    sounds.StopAllSoundsOfType("whistle");
    EXPECT_TRUE(ended.IsStopped());
    // Lets the first whistle fade away before the second one starts.
    simulation.Run(0.5s);

    const auto faded = sounds.PlaySound("whistle").value();
    simulation.Run(length + 0.15s);
    EXPECT_FALSE(faded.IsStopped());
    // Now 0.65 s past the clip's length, beyond the 0.1 s margin and the 0.5 s fade together.
    simulation.Run(0.5s);
    EXPECT_TRUE(faded.IsStopped()) << "Silent, it is gone";

    const auto stopped = sounds.PlaySound("whistle").value();
    sounds.StopAllSoundsOfType("whistle");
    EXPECT_TRUE(stopped.IsStopped()) << "A stopped one counts at once, while it fades";
}

TEST(SoundPitch, EachPlayDrawsItsPitchFromTheWholeRange) {
    // The fixed seed makes the draws the same in each run. The lowest 0.001 is 1/400 of the range
    // of 0.4, so an even spread puts about 50 of the 20000 draws there, and as many at the top.
    Random random(7);
    float lowest = 2, highest = 0;
    for (int draw = 0; draw < 20000; ++draw) {
        const float pitch = random.RangeInclusive(0.8f, 1.2f);
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    EXPECT_GE(lowest, 0.8f);
    EXPECT_LE(highest, 1.2f);
    EXPECT_LT(lowest, 0.801f);
    EXPECT_GT(highest, 1.199f);
    // A range of a single value must give exactly that value; the half-speed test above depends on
    // it.
    EXPECT_EQ(random.RangeInclusive(0.5f, 0.5f), 0.5f);
}

TEST_F(Sound, AStoppedSoundCountsAsStoppedWhileItFades) {
    sounds.PlaySound("menu_music");
    const float loud = Peak(2s);
    sounds.StopAllSoundsOfType("menu_music");
    EXPECT_FALSE(sounds.IsPlaying("menu_music"));
    // These two measurements follow each other: the first covers 0 to 0.9 s after the stop, the
    // second 0.9 to 1.1 s, by which time the fade is nearly over.
    EXPECT_GT(Peak(0.9s), loud / 3);
    EXPECT_LT(Peak(), loud / 5);
}

TEST_F(Sound, StoredVolumesApplyToTheirGroups) {
    // Stored before Initialize, which has to pick it up. The click's sound then counts as playing
    // although nothing of it is heard.
    preferences.MenuVolume.Set(0);
    sounds.Initialize();
    application.ButtonClicked.Execute();
    EXPECT_TRUE(sounds.IsPlaying("button"));
    EXPECT_EQ(Peak(), 0);

    sounds.PlaySound("haptic");
    // The first haptic has to die away within this measurement, or it would add to the second
    // one's peak.
    const float full = Peak();
    sounds.SetVolume(MixerGroup::SFX, 0.5f);
    sounds.PlaySound("haptic");
    EXPECT_NEAR(Peak(), full / 2, 1e-4);
    // The fallback of 1 differs from the expected 0.5, so a volume that was not stored would show.
    EXPECT_EQ(store.GetFloatPreference("SFXVolume", 1), 0.5f);
}

TEST_F(Sound, ADepletedPoolRefillsAsSoundsEnd) {
    // Plays one sound more than the pool holds, so exactly the last is turned away with a warning.
    // The count stays at 1 after the later play, which shows that ended sounds gave their places
    // back.
    for (std::size_t play = 0; play <= SoundSystem::MaxSounds; ++play) sounds.PlaySound("button");
    simulation.Run(0.3s);
    sounds.PlaySound("button");
    EXPECT_EQ(simulation.CountMessages("Audio source pool depleted, sound button not played"), 1);
}

TEST_F(Sound, AKilledSoundIsSilentAtOnceAndASecondKillIsWarnedOf) {
    // A name never played has no list at all, unlike one whose sounds are all gone, which has an
    // empty list.
    EXPECT_FALSE(sounds.GetPlayedSoundsByType("no such sound"));
    sounds.PlaySound("menu_music");
    const auto music = sounds.PlaySound("menu_music");
    ASSERT_TRUE(music);
    EXPECT_EQ(sounds.GetPlayedSoundsByType("menu_music")->size(), 2);
    EXPECT_GT(Peak(), 0);
    sounds.StopAllSoundsOfType("menu_music");
    EXPECT_EQ(sounds.GetPlayedSoundsByType("menu_music")->size(), 2) << "while they fade out";

    // Kept in a local of its own, because each kill takes an entry out of what is registered.
    const auto playing = sounds.GetPlayedSoundsByType("menu_music").value();
    for (const auto& played : playing) sounds.KillSoundImmediately(played);
    EXPECT_TRUE(sounds.GetPlayedSoundsByType("menu_music")->empty());
    EXPECT_EQ(Peak(), 0) << "without the fade-out";
    // This one was already killed in the loop, so it is only warned of.
    sounds.KillSoundImmediately(*music);
    EXPECT_EQ(simulation.CountMessages("Attempt to stop playing sound of type menu_music that's not registered"), 1);
    simulation.Skip(2s);
    EXPECT_EQ(Peak(), 0);
}

TEST_F(Sound, ADoublePulseFollowsItsFirstATenthOfASecondLaterWhileItsManagerLasts) {
    // The second pulse is due at 0.1 s. The first is stopped by hand so that a haptic playing
    // later can only be the second: at 0.05 s there is none yet, and at 0.15 s there is one only
    // if the manager was not destroyed in between.
    for (const bool managerStays : {true, false}) {
        auto haptics = std::make_unique<HapticFeedbackManager>(sounds);
        haptics->PerformDouble();
        EXPECT_TRUE(sounds.IsPlaying("haptic"));
        sounds.StopAllSoundsOfType("haptic");
        simulation.Run(0.05s);
        EXPECT_FALSE(sounds.IsPlaying("haptic")) << managerStays;
        if (!managerStays) haptics.reset();
        simulation.Run(0.1s);
        EXPECT_EQ(sounds.IsPlaying("haptic"), managerStays);
        sounds.StopAllSoundsOfType("haptic");
        simulation.Skip(2s);
    }
}

} // namespace
} // namespace qd
