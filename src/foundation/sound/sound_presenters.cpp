/*
 * Links views to the sound system and the haptics. `SoundFeedback` rebuilds its entries from its
 * inputs at each play and stop, and remembers the play it started last so that a frame check can
 * repeat it. The volume control keeps no level of its own: it shows what the sound system reports.
 */
#include "foundation/sound/sound_presenters.h"

#include "platform/runtime/console.h"

namespace qd {

void SoundFeedback::play(float offset, float extraDelay) {
    Handle([&] {
        for (const auto& [names, delay] : Entries()) {
            // An unset `sound` gives an empty list and is passed over quietly; an empty name in a
            // list gets the warning below.
            if (names.empty()) continue;
            const QString& name = names.size() == 1 ? names.front() : _random->Pick(names);
            if (name.isEmpty()) Console::Write(LogType::Warning, "SoundFeedback.Play: Sound config is null");
            else _currentPlayedSound = _sounds->PlaySound(name.toStdString(), delay + extraDelay, offset);
        }
        for (const QString& name : _pauses.Value()) _sounds->PauseAllSoundsOfType(name.toStdString());
    });
}

void SoundFeedback::stop() {
    Handle([this] { Stop(); });
}

void SoundFeedback::OnEnable() {
    if (_playOnEnable.Value()) play();
    EveryFrame(WhileEnabled, [this] {
        if (!_loopOnFinish.Value() || !_currentPlayedSound || !_currentPlayedSound->IsStopped()) return;
        // Cleared before playing again: if no entry starts a sound, the old stopped one would
        // otherwise trigger a play every frame.
        _currentPlayedSound.reset();
        play();
    });
}

void SoundFeedback::OnDisable() {
    if (_stopOnDisable.Value()) Stop();
}

void SoundFeedback::Stop() {
    // Forgotten first, or the frame check would take the stop for a natural end and play again.
    _currentPlayedSound.reset();
    // Stopping goes by name, so plays of the same sound started by other views end too.
    for (const Entry& entry : Entries())
        for (const QString& name : entry.Sounds) _sounds->StopAllSoundsOfType(name.toStdString());
    for (const QString& name : _pauses.Value()) _sounds->ResumeAllSoundsOfType(name.toStdString());
}

std::vector<SoundFeedback::Entry> SoundFeedback::Entries() const {
    std::vector<Entry> entries{{_sound.Value().toStringList(), _delay.Value()}};
    for (const QVariant& entry : _playSounds.Value()) {
        const QVariantMap fields = entry.toMap();
        entries.push_back({fields.value("sounds").toStringList(), fields.value("delay").toFloat()});
    }
    return entries;
}

void UISoundPlayer::OnEnable() {
    if (_soundEffect.Value().isEmpty())
        Console::Write(LogType::Warning, "No audio clip set for " + objectName().toStdString());
}

void HapticFeedback::perform() {
    Handle([this] { _haptics->Perform(); });
}

void SoundControlPresenter::OnCreate() {
    _volume = _sounds->Volume(Group());
}

void SoundControlPresenter::setVolume(float volume) {
    Handle([&] {
        _sounds->SetVolume(Group(), volume);
        // Read back because the system clamps: a request for 1.3 shows as 1.
        _volume = _sounds->Volume(Group());
    });
}

void SoundControlPresenter::toggle() {
    setVolume(_volume.Value() == 0 ? 0.5f : 0);
}

MixerGroup SoundControlPresenter::Group() const {
    return ParseEnum<MixerGroup>(_group.Value().toStdString()).value();
}

} // namespace qd
