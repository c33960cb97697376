#include "foundation/sound/sound_system.h"

#include <numbers>
#include <ranges>

#include "foundation/logging/logger.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "platform/engine/application.h"
#include "platform/runtime/assets.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("SoundSystem");

} // namespace

SoundSystem::SoundSystem(Mixer& mixer, GamePreferencesRepository& preferences, Application& application)
    : _mixer(mixer), _preferences(preferences), _application(application),
      _configs(FromJsonText<std::map<std::string, SoundConfig>>(Assets::ReadText("data/sounds.json"))) {
    using Reading = std::packaged_task<std::shared_ptr<const AudioClip>()>;
    std::vector<Reading> readings;
    for (const auto& name : _configs | std::views::keys) {
        Reading& reading = readings.emplace_back([file = "sounds/" + name + ".wav"] {
            return std::make_shared<const AudioClip>(AudioClip::Load(Assets::Path(file)));
        });
        _clips.emplace(name, reading.get_future().share());
    }
    _reading = std::async(std::launch::async, [readings = std::move(readings)]() mutable {
        for (Reading& reading : readings) reading();
    });
}

void SoundSystem::Initialize() {
    for (const MixerGroup group : {MixerGroup::Music, MixerGroup::SFX, MixerGroup::Menu})
        SetVolume(group, Volume(group));
    _application.ButtonClicked.Subscribe(*this, [this] { PlaySound("button"); });
}

void SoundSystem::PlaySound(const std::string& name, float delay, float offset) {
    if (!_configs.contains(name)) return Log.Error("There is no sound named {}", name);
    if (_activeSounds.size() >= MaxSounds) return Log.Warn("Audio source pool depleted, sound {} not played", name);
    const SoundConfig& config = _configs.at(name);
    const auto clip = ClipOf(name);
    if (!clip) return;

    const float volume = std::pow(config.Volume, std::numbers::e_v<float>);
    const float pitch = 1 + _pitches.Range(-config.PitchVariationDelta, config.PitchVariationDelta);
    const auto voice = _mixer.Play({.Clip = clip,
                                    .Group = config.Group,
                                    .Volume = config.FadeInDuration > 0 ? 0 : volume,
                                    .Pitch = pitch,
                                    .Loop = config.Loop,
                                    .Delay = delay,
                                    .Offset = offset});
    _mixer.FadeTo(voice, volume, config.FadeInDuration);

    PlayedSound& sound = _activeSounds.emplace_back(name, voice);
    if (!config.Loop) After(sound.Timeline, Seconds(clip->Length() / pitch + delay + 0.1), [&] { Stop(sound); });
}

void SoundSystem::StopAllSoundsOfType(const std::string& name) {
    for (auto next = _activeSounds.begin(); next != _activeSounds.end();) {
        PlayedSound& sound = *next++;
        if (sound.Name == name && !sound.IsStopped) Stop(sound);
    }
}

bool SoundSystem::IsPlaying(const std::string& name) const {
    return std::ranges::any_of(_activeSounds,
                               [&](const auto& sound) { return sound.Name == name && !sound.IsStopped; });
}

void SoundSystem::SetVolume(MixerGroup group, float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    _mixer.SetGroupDecibels(group, volume == 0 ? Mixer::SilenceDecibels : 20 * std::log10(volume));
    VolumePreference(group).Set(volume);
}

void SoundSystem::Stop(PlayedSound& sound) {
    const float fadeOut = _configs.at(sound.Name).FadeOutDuration;
    if (fadeOut <= 0) return Kill(sound);
    sound.IsStopped = true;
    sound.Timeline.Release();
    _mixer.FadeTo(sound.Voice, 0, fadeOut);
    After(sound.Timeline, Seconds(fadeOut), [&] { Kill(sound); });
}

void SoundSystem::Kill(PlayedSound& sound) {
    _mixer.Stop(sound.Voice);
    _activeSounds.remove_if([&](const PlayedSound& other) { return &other == &sound; });
}

void SoundSystem::SetPaused(const std::string& name, bool paused) {
    for (const PlayedSound& sound : _activeSounds)
        if (sound.Name == name) _mixer.SetPaused(sound.Voice, paused);
}

std::shared_ptr<const AudioClip> SoundSystem::ClipOf(const std::string& name) {
    try {
        return _clips.at(name).get();
    } catch (const std::runtime_error& error) {
        Log.Error(error.what());
        return nullptr;
    }
}

FloatPreference& SoundSystem::VolumePreference(MixerGroup group) const {
    if (group == MixerGroup::Music) return _preferences.MusicVolume;
    return group == MixerGroup::SFX ? _preferences.SFXVolume : _preferences.MenuVolume;
}

} // namespace qd
