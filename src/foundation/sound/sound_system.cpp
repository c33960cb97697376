/*
 * Runs each play from start to removal. The constructor hands all clip files to a worker;
 * `PlaySound` takes the clip, starts a mixer voice and lists a `PlayedSound`, whose `Timeline`
 * holds its timers. A stop or the end timer leads to `End`, which fades if configured, and then to
 * `Kill`, which alone stops the voice and frees the place in the list. `Initialize` must run for
 * the saved volumes to reach the mixer.
 */
#include "foundation/sound/sound_system.h"

#include <numbers>
#include <ranges>

#include "foundation/logging/logger.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "platform/engine/application.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("SoundSystem");

/// Durations and deltas this close to 0 count as none.
bool IsSet(float value) {
    return std::abs(value) > 0.00001f;
}

} // namespace

bool SoundSystem::PlayedSoundReference::IsStopped() const {
    return _sound->IsStopped;
}

std::map<std::string, SoundConfig> SoundSystem::ShippedConfigs() {
    return FromJsonText<std::map<std::string, SoundConfig>>(Assets::ReadText("data/sounds.json"));
}

SoundSystem::SoundSystem(Mixer& mixer, GamePreferencesRepository& preferences, Application& application,
                         std::map<std::string, SoundConfig> configs)
    : _mixer(mixer), _preferences(preferences), _application(application), _configs(std::move(configs)) {
    using Reading = std::packaged_task<std::shared_ptr<const AudioClip>()>;
    std::vector<Reading> readings;
    for (const auto& name : _configs | std::views::keys) {
        Reading& reading = readings.emplace_back([file = "sounds/" + name + ".wav"] {
            return std::make_shared<const AudioClip>(AudioClip::Load(Assets::Path(file)));
        });
        // The future is taken here, before the tasks move to the worker. Whatever a reading throws
        // is kept in it and comes out in `ClipOf`.
        _clips.emplace(name, reading.get_future().share());
    }
    // One worker reads the files in turn, in the order of their names. The lambda is mutable
    // because running a `packaged_task` changes it.
    _reading = std::async(std::launch::async, [readings = std::move(readings)]() mutable {
        for (Reading& reading : readings) reading();
    });
}

void SoundSystem::Initialize() {
    // Setting each volume to its own value passes it to the mixer; nothing is saved unless
    // clamping changed it.
    for (const MixerGroup group : {MixerGroup::Music, MixerGroup::SFX, MixerGroup::Menu})
        SetVolume(group, Volume(group));
    _application.ButtonClicked.Subscribe(*this, [this] { PlaySound("button"); });
}

std::optional<SoundSystem::PlayedSoundReference> SoundSystem::PlaySound(const std::string& name, float delay,
                                                                        float offset) {
    if (!_configs.contains(name)) {
        Log.Error("There is no sound named {}", name);
        return std::nullopt;
    }
    // Waits for the worker if this clip has not been read yet.
    const auto clip = ClipOf(name);
    if (!clip) return std::nullopt;
    // Plays that are delayed, paused or fading out count too, since they stay listed until `Kill`.
    if (_activeSounds.size() >= MaxSounds) {
        Console::Write(LogType::Warning, "Audio source pool depleted, sound " + name + " not played");
        return std::nullopt;
    }
    const SoundConfig& config = _configs.at(name);

    // Turns loudness as heard into gain: 0.5 becomes about 0.15, while 0 and 1 stay as they are.
    const float volume = std::pow(config.Volume, std::numbers::e_v<float>);
    const float pitch = PitchOf(config);
    const auto voice = _mixer.Play({.Clip = clip,
                                    .Group = config.Group,
                                    .Volume = IsSet(config.FadeInDuration) ? 0 : volume,
                                    .Pitch = pitch,
                                    .Loop = config.Loop,
                                    .Delay = delay,
                                    .Offset = std::max(offset, 0.f)});
    _mixer.FadeTo(voice, volume, config.FadeInDuration);

    const auto sound = _activeSounds.emplace_back(std::make_shared<PlayedSound>(name, voice));
    // A loop gets no end timer and lasts until it is stopped. A 2 s clip at pitch 0.5 with a delay
    // of 1 ends after 2 / 0.5 + 1 + 0.1 = 5.1 s. The callback may hold a plain reference because
    // the timer belongs to the sound's own `Timeline`.
    if (!config.Loop)
        After(sound->Timeline, Seconds(clip->Length() / std::abs(pitch) + delay + 0.1),
              [this, &played = *sound] { End(played); });
    return PlayedSoundReference(sound);
}

void SoundSystem::StopAllSoundsOfType(const std::string& name) {
    // Walks a copy, because `Stop` can erase from the list at once when there is no fade-out; the
    // copy also keeps each sound alive meanwhile.
    for (const auto& sound : std::vector(_activeSounds.begin(), _activeSounds.end()))
        if (sound->Name == name && !sound->IsStopped) Stop(*sound);
}

bool SoundSystem::IsPlaying(const std::string& name) const {
    return std::ranges::any_of(_activeSounds,
                               [&](const auto& sound) { return sound->Name == name && !sound->HasEnded; });
}

std::optional<std::vector<SoundSystem::PlayedSoundReference>>
SoundSystem::GetPlayedSoundsByType(const std::string& name) const {
    if (!_configs.contains(name)) return std::nullopt;
    std::vector<PlayedSoundReference> played;
    for (const auto& sound : _activeSounds)
        if (sound->Name == name) played.push_back(PlayedSoundReference(sound));
    return played;
}

void SoundSystem::KillSoundImmediately(const PlayedSoundReference& reference) {
    // Looked up by identity, not by name: a reference to a play already removed gets the warning,
    // even if the same sound plays again.
    const auto sound = std::ranges::find(_activeSounds, reference._sound);
    if (sound == _activeSounds.end())
        return Console::Write(LogType::Warning, "Attempt to stop playing sound of type " + reference._sound->Name +
                                                    " that's not registered");
    PlayedSound& killed = **sound;
    killed.HasEnded = true;
    // Drops a pending end or fade timer, which would otherwise act on a sound already removed.
    killed.Timeline.Release();
    Kill(killed);
}

void SoundSystem::SetVolume(MixerGroup group, float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    // Half volume is about -6 dB. 0 has no finite logarithm, so it takes the mixer's silence
    // level.
    _mixer.SetGroupDecibels(group, volume == 0 ? Mixer::SilenceDecibels : 20 * std::log10(volume));
    VolumePreference(group).Set(volume);
}

float SoundSystem::PitchOf(const SoundConfig& config) {
    if (config.UseRandomBetweenMinMaxPitch) return _pitches.RangeInclusive(config.MinPitch, config.MaxPitch);
    if (!IsSet(config.PitchVariationDelta)) return 1;
    return 1 + _pitches.RangeInclusive(-config.PitchVariationDelta, config.PitchVariationDelta);
}

void SoundSystem::Stop(PlayedSound& sound) {
    sound.IsStopped = true;
    // One that has reached its end fades out already.
    if (!sound.HasEnded) End(sound);
}

void SoundSystem::End(PlayedSound& sound) {
    // `IsStopped` is left alone here: a sound that ends by itself counts as stopped only after its
    // fade, while `IsPlaying` turns false now.
    sound.HasEnded = true;
    // After an early stop the end timer is still waiting; left in place, it could call `End` again
    // during the fade.
    sound.Timeline.Release();
    const float fadeOut = _configs.at(sound.Name).FadeOutDuration;
    if (!IsSet(fadeOut)) return Kill(sound);
    _mixer.FadeTo(sound.Voice, 0, fadeOut);
    After(sound.Timeline, Seconds(fadeOut), [this, &sound] { Kill(sound); });
}

void SoundSystem::Kill(PlayedSound& sound) {
    sound.IsStopped = true;
    _mixer.Stop(sound.Voice);
    // Must come last: the list may hold the only pointer to `sound`, which is then destroyed. A
    // `PlayedSoundReference` still held keeps the record alive, so its `IsStopped` goes on
    // answering.
    std::erase_if(_activeSounds, [&](const auto& other) { return other.get() == &sound; });
}

void SoundSystem::SetPaused(const std::string& name, bool paused) {
    // Reaches only the plays listed now; one started later under the same name is not paused.
    for (const auto& sound : _activeSounds)
        if (sound->Name == name) _mixer.SetPaused(sound->Voice, paused);
}

std::shared_ptr<const AudioClip> SoundSystem::ClipOf(const std::string& name) {
    try {
        // A failed reading throws again at each request, so every attempt is logged and plays
        // nothing. The name must be known: the `out_of_range` from `at` is not a `runtime_error`
        // and would pass the catch.
        return _clips.at(name).get();
    } catch (const std::runtime_error& error) {
        Log.Error(error.what());
        return nullptr;
    }
}

FloatPreference& SoundSystem::VolumePreference(MixerGroup group) const {
    if (group == MixerGroup::Music) return _preferences.MusicVolume;
    // Any group other than music and SFX falls to the menu volume, so a new group needs a case
    // here.
    return group == MixerGroup::SFX ? _preferences.SFXVolume : _preferences.MenuVolume;
}

} // namespace qd
