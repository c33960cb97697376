#include <gtest/gtest.h>

#include "foundation/preferences/game_preferences_repository.h"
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

    Simulation simulation;
    Application application{simulation.Folder("profile")};
    DeviceKeyValuePreferencesRepository store{application};
    GamePreferencesRepository preferences{store};
    Mixer mixer;
    SoundSystem sounds{mixer, preferences, application};
};

TEST_F(Sound, EveryConfiguredSoundIsAudibleAndOnlyLoopsLast) {
    const auto configs = FromJsonText<std::map<std::string, SoundConfig>>(Assets::ReadText("data/sounds.json"));
    for (const auto& [name, config] : configs) {
        sounds.PlaySound(name);
        EXPECT_GT(Peak(1s), 0.02f) << name;
        simulation.Skip(12s);
        EXPECT_EQ(sounds.IsPlaying(name), config.Loop) << name;
        sounds.StopAllSoundsOfType(name);
        simulation.Skip(2s);
        EXPECT_EQ(Peak(), 0) << name;
    }
}

TEST_F(Sound, AStoppedSoundCountsAsStoppedWhileItFades) {
    sounds.PlaySound("crowd");
    const float loud = Peak(2s);
    sounds.StopAllSoundsOfType("crowd");
    EXPECT_FALSE(sounds.IsPlaying("crowd"));
    EXPECT_GT(Peak(0.9s), loud / 3);
    EXPECT_LT(Peak(), loud / 5);
}

TEST_F(Sound, StoredVolumesApplyToTheirGroups) {
    preferences.MenuVolume.Set(0);
    sounds.Initialize();
    application.ButtonClicked.Execute();
    EXPECT_TRUE(sounds.IsPlaying("button"));
    EXPECT_EQ(Peak(), 0);

    sounds.PlaySound("haptic");
    const float full = Peak();
    sounds.SetVolume(MixerGroup::SFX, 0.5f);
    sounds.PlaySound("haptic");
    EXPECT_NEAR(Peak(), full / 2, 1e-4);
    EXPECT_EQ(store.GetFloatPreference("SFXVolume", 1), 0.5f);
}

TEST_F(Sound, ADepletedPoolRefillsAsSoundsEnd) {
    for (std::size_t play = 0; play <= SoundSystem::MaxSounds; ++play) sounds.PlaySound("button");
    simulation.Run(0.3s);
    sounds.PlaySound("button");
    EXPECT_EQ(simulation.CountMessages("Audio source pool depleted, sound button not played"), 1);
}

} // namespace
} // namespace qd
