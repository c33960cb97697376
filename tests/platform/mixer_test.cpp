/*
 * Renders a few samples at a time from a Mixer and compares them with levels worked out by hand.
 * Clip turns such levels into 16-bit samples and Hear turns the output back, so both sides are in
 * thousandths.
 */
#include <gmock/gmock.h>

#include "platform/engine/audio/mixer.h"

namespace qd {
namespace {

// The length of one sample in seconds, for giving delays, offsets and fades in samples.
constexpr double Sample = 1.0 / AudioClip::SampleRate;

/// Levels are in thousandths of the full scale.
std::shared_ptr<AudioClip> Clip(std::vector<int> levels) {
    // Levels must stay below 1000, as 1000 * 32.768 is one more than 16 bits can hold.
    auto clip = std::make_shared<AudioClip>();
    for (const int level : levels) clip->Samples.push_back(static_cast<std::int16_t>(level * 32.768));
    return clip;
}

// Each call moves the mixer on by count samples, so successive calls hear successive stretches.
// Rounding hides what Clip cuts off: 100 is stored as 3276 and heard as 99.98, so 100.
std::vector<int> Hear(Mixer& mixer, std::size_t count) {
    std::vector<float> output(count);
    mixer.Render(output);
    std::vector<int> levels;
    for (const float sample : output) levels.push_back(static_cast<int>(std::lround(sample * 1000)));
    return levels;
}

// An offset before the start plays from the start, and one past the end is silent. Half pitch
// blends neighbours, so 150 lies between 100 and 200. Triple pitch in a loop of four reads
// positions 0, 3, 2, 1, 0.
TEST(Mixer, PlaysWithDelayOffsetPitchAndLoop) {
    const auto ramp = Clip({100, 200, 300, 400});
    const std::vector<std::pair<Mixer::Playback, std::vector<int>>> cases{
        {{.Clip = ramp, .Volume = 0.5f}, {50, 100, 150, 200, 0}},
        {{.Clip = ramp, .Delay = 2 * Sample, .Offset = 2 * Sample}, {0, 0, 300, 400, 0}},
        {{.Clip = ramp, .Offset = -1}, {100, 200}},
        {{.Clip = ramp, .Offset = 1}, {0, 0}},
        {{.Clip = ramp, .Pitch = 0.5f}, {100, 150, 200, 250}},
        {{.Clip = ramp, .Pitch = 3, .Loop = true}, {100, 400, 300, 200, 100}}};
    for (const auto& [playback, heard] : cases) {
        Mixer mixer;
        mixer.Play(playback);
        EXPECT_EQ(Hear(mixer, heard.size()), heard);
    }
}

TEST(Mixer, GroupsFadesAndPausesActOnTheirOwnVoices) {
    Mixer mixer;
    const auto music = mixer.Play({.Clip = Clip({400}), .Group = MixerGroup::Music, .Loop = true});
    const auto effect = mixer.Play({.Clip = Clip({10, 20, 30}), .Loop = true});
    // About -6.02 dB halves the music: 400 becomes 200, and the untouched effect adds 10.
    mixer.SetGroupDecibels(MixerGroup::Music, -6.0206f);
    EXPECT_EQ(Hear(mixer, 1), std::vector{210});

    mixer.SetPaused(effect, true);
    // The fade falls by a quarter of 200 with each sample, starting with the first one heard. The
    // paused effect adds nothing.
    mixer.FadeTo(music, 0, 4 * Sample);
    EXPECT_EQ(Hear(mixer, 5), (std::vector{150, 100, 50, 0, 0}));
    mixer.SetPaused(effect, false);
    // The effect goes on with its second sample: a pause keeps the position.
    EXPECT_EQ(Hear(mixer, 1), std::vector{20});
    mixer.Stop(effect);
    EXPECT_EQ(Hear(mixer, 1), std::vector{0});

    // Five voices of 900 add up to 4500, which must be held within full scale yet stay louder than
    // one voice.
    for (int voice = 0; voice < 5; ++voice) mixer.Play({.Clip = Clip({900})});
    EXPECT_THAT(Hear(mixer, 1).front(), testing::AllOf(testing::Gt(900), testing::Le(1000)));
}

} // namespace
} // namespace qd
