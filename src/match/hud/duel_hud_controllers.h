/*
 * Feeds the state of a duel's session into the models that the screen's widgets show. Each
 * controller is handed references to the session and to its widget's model, stores them and does
 * no more until `Initialize`; the emitter shows the pattern, subscribing to the round state with
 * itself as owner. What the references point to must therefore outlive the controllers. The action
 * timer also needs a `Tick` each frame, and the hype emitter and the result text read the shot
 * clip's state besides.
 */
#pragma once

#include "match/hud/widget_models.h"
#include "match/session/duel_session_model.h"

namespace qd {

class IActionSegmentProcessor;
class ITimeProvider;
class Random;
struct HexagonGridModel;
struct ShotClipModel;

// Each of these turns the session of a duel, of any kind, into one widget's model.

class DuelActionTimerController : public Owner {
public:
    DuelActionTimerController(DuelSessionModel& session, ActionTimerModel& timer, ITimeProvider& time)
        : _session(session), _timer(timer), _time(time) {}

    void Initialize();
    // The frame that crosses zero still only lowers the time, and the next one switches the timer
    // off: with 0.01 s left and a frame of 0.016 s, the time becomes -0.006 and `Active` turns
    // false one tick later.
    void Tick() {
        if (_timer.CurrentTime > 0) _timer.CurrentTime -= Time::Delta();
        else _timer.Active.Set(false);
    }

private:
    DuelSessionModel& _session;
    ActionTimerModel& _timer;
    ITimeProvider& _time;
};

class DuelCardsPanelController : public Owner {
public:
    DuelCardsPanelController(CardsPanelModel& panel, DuelSessionModel& session) : _panel(panel), _session(session) {}

    void Initialize();

private:
    void RefreshCards();
    // Takes one side and one slot, so the same code can serve the player's slot and the
    // opponent's.
    void Follow(const PlayerDuelModel& side, PlayerStats& slot);

    CardsPanelModel& _panel;
    DuelSessionModel& _session;
};

class DuelHypeBonusIndicatorController : public Owner {
public:
    DuelHypeBonusIndicatorController(HypeBonusIndicatorsModel& indicators, DuelSessionModel& session)
        : _indicators(indicators), _session(session) {}

    void Initialize();

private:
    HypeBonusIndicatorsModel& _indicators;
    DuelSessionModel& _session;
};

class DuelHypeEmitterController : public Owner {
public:
    DuelHypeEmitterController(HypeEmitterModel& emitter, DuelSessionModel& session, const ShotClipModel& clip)
        : _emitter(emitter), _session(session), _clip(clip) {}

    // The controller passes itself as the owner, so the subscription lasts no longer than it does.
    void Initialize() { _session.RoundState.Subscribe(*this, &DuelHypeEmitterController::OnRoundStateChanged); }

private:
    void OnRoundStateChanged(RoundState state);
    void EmitHype();

    HypeEmitterModel& _emitter;
    DuelSessionModel& _session;
    // Const, as the emitter only reads whether the clip is still awaited and leaves the writing to
    // others.
    const ShotClipModel& _clip;
    bool _isEmitPending = false;
};

class DuelScorePanelController : public Owner {
public:
    DuelScorePanelController(DuelSessionModel& session, DuelScorePanelModel& panel)
        : _session(session), _panel(panel) {}

    void Initialize();

private:
    DuelSessionModel& _session;
    DuelScorePanelModel& _panel;
};

class DuelShotResultTextController : public Owner {
public:
    DuelShotResultTextController(DuelSessionModel& session, ShotResultTextModel& text, const ShotClipModel& clip)
        : _session(session), _text(text), _clip(clip) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);
    void ShowResult();

    DuelSessionModel& _session;
    ShotResultTextModel& _text;
    const ShotClipModel& _clip;
    // An owner of its own, so that a timer hung on it can be dropped without touching what the
    // controller itself owns.
    Owner _resultTimer;
};

/// Also carries the player's choice back into the session, and chooses for a player who did not.
class DuelZoneSelectorController : public Owner {
public:
    DuelZoneSelectorController(ZoneSelectorModel& selector, IActionSegmentProcessor& processor,
                               DuelSessionModel& session, HexagonGridModel& grid, Random& random)
        : _selector(selector), _processor(processor), _session(session), _grid(grid), _random(random) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);
    void OnPositionChanged(std::optional<GridPosition> position);
    GridPosition RandomOpenPosition();

    ZoneSelectorModel& _selector;
    IActionSegmentProcessor& _processor;
    DuelSessionModel& _session;
    HexagonGridModel& _grid;
    Random& _random;
};

} // namespace qd
