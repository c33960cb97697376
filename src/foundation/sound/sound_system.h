#pragma once

#include <future>
#include <list>

#include "foundation/preferences/preference.h"
#include "foundation/sound/sound_config.h"
#include "platform/runtime/command.h"
#include "platform/runtime/random.h"

namespace qd {

class Application;
struct GamePreferencesRepository;

/// Plays sounds by name, and keeps the player's three volumes. A sound's life follows game time, so everything
/// behaves alike with and without an audio device. Times are seconds.
class SoundSystem : public Owner {
    struct PlayedSound;

public:
    static constexpr std::size_t MaxSounds = 32;

    /// One play of a sound, held by whoever wants to know when it has ended.
    class PlayedSoundReference {
    public:
        /// At once when it is stopped, also while it fades out; when it ends by itself, once it is silent.
        bool IsStopped() const;

    private:
        friend SoundSystem;
        explicit PlayedSoundReference(std::shared_ptr<const PlayedSound> sound) : _sound(std::move(sound)) {}
        std::shared_ptr<const PlayedSound> _sound;
    };

    /// The sounds of data/sounds.json, by name; each plays the clip of its name.
    static std::map<std::string, SoundConfig> ShippedConfigs();

    SoundSystem(Mixer& mixer, GamePreferencesRepository& preferences, Application& application,
                std::map<std::string, SoundConfig> configs = ShippedConfigs());
    void Initialize();

    /// Starts `offset` into the clip, after `delay`. None when nothing plays; an unknown name is logged.
    std::optional<PlayedSoundReference> PlaySound(const std::string& name, float delay = 0, float offset = 0);
    /// They fade out, if their configuration says so.
    void StopAllSoundsOfType(const std::string& name);
    void PauseAllSoundsOfType(const std::string& name) { SetPaused(name, true); }
    void ResumeAllSoundsOfType(const std::string& name) { SetPaused(name, false); }
    /// A sound that fades out no longer counts.
    bool IsPlaying(const std::string& name) const;
    /// The plays of a sound that have not been killed yet, fading ones too; none for an unknown name.
    std::optional<std::vector<PlayedSoundReference>> GetPlayedSoundsByType(const std::string& name) const;
    /// Silences it at once, without its fade-out.
    void KillSoundImmediately(const PlayedSoundReference& reference);

    /// From 0 to 1.
    float Volume(MixerGroup group) const { return VolumePreference(group).Value(); }
    void SetVolume(MixerGroup group, float volume);

private:
    struct PlayedSound {
        std::string Name;
        Mixer::VoiceId Voice;
        bool IsStopped = false;
        /// It has reached its end, or was stopped, and is fading out or gone.
        bool HasEnded = false;
        Owner Timeline;
    };

    float PitchOf(const SoundConfig& config);

    void Stop(PlayedSound& sound);
    void End(PlayedSound& sound);
    void Kill(PlayedSound& sound);
    void SetPaused(const std::string& name, bool paused);
    std::shared_ptr<const AudioClip> ClipOf(const std::string& name);
    FloatPreference& VolumePreference(MixerGroup group) const;

    Mixer& _mixer;
    GamePreferencesRepository& _preferences;
    Application& _application;
    const std::map<std::string, SoundConfig> _configs;
    /// Every clip is read on a thread of its own from the start, so that no sound costs the main thread a file.
    std::map<std::string, std::shared_future<std::shared_ptr<const AudioClip>>> _clips;
    /// Declared after the clips: it ends first, so its reading never outlives them.
    std::future<void> _reading;
    std::list<std::shared_ptr<PlayedSound>> _activeSounds;
    /// Its own, so that what is heard never changes the course of a seeded game.
    Random _pitches{1};
};

} // namespace qd
