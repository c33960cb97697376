#pragma once

#include "foundation/sound/haptic_feedback_manager.h"
#include "platform/engine/presenter.h"

namespace qd {

/// The sounds that a view plays. Each play goes through its entries in order: `sound` after `delay`, then each
/// of `playSounds`, and each entry picks one of its sounds.
class SoundFeedback : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A name from data/sounds.json, or several of which each play picks one.
    QD_INPUT(QVariant, sound)
    /// In seconds.
    QD_INPUT(float, delay)
    /// More entries, each `{sounds: a name or several, delay: seconds}`.
    QD_INPUT(QVariantList, playSounds)
    /// The sounds that are paused from `play` to `stop`.
    QD_INPUT(QStringList, pauses)
    QD_INPUT(bool, playOnEnable)
    QD_INPUT(bool, stopOnDisable)
    /// Plays again as soon as the last sound it started has stopped, so that it repeats back to back.
    QD_INPUT(bool, loopOnFinish)

public:
    Q_INVOKABLE void play(float offset = 0, float extraDelay = 0);
    Q_INVOKABLE void stop();

private:
    struct Entry {
        QStringList Sounds;
        float Delay = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Stop();
    std::vector<Entry> Entries() const;

    Inject<SoundSystem> _sounds{this};
    Inject<Random> _random{this};
    std::optional<SoundSystem::PlayedSoundReference> _currentPlayedSound;
};

/// The sound of an interface element's pointer event. Its pointer events play nothing; one placed without a sound
/// says so when it is enabled.
class UISoundPlayer : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A name from data/sounds.json.
    QD_INPUT(QString, soundEffect)
    /// The pointer event it answers.
    QD_INPUT(QString, eventTriggerType)

public:
    UISoundPlayer() { _eventTriggerType.Set(QStringLiteral("PointerClick")); }

private:
    void OnEnable() override;
};

class HapticFeedback : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void perform();

private:
    Inject<HapticFeedbackManager> _haptics{this};
};

/// One volume slider.
class SoundControlPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a `MixerGroup`.
    QD_INPUT(QString, group)
    QD_OUTPUT(float, volume)

public:
    Q_INVOKABLE void setVolume(float volume);
    /// To silence, or from there to half.
    Q_INVOKABLE void toggle();

private:
    void OnCreate() override;
    MixerGroup Group() const;

    Inject<SoundSystem> _sounds{this};
};

} // namespace qd
