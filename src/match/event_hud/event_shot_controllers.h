/*
 * Declares the controllers that feed the card, zone, grid, result and hype widgets during an
 * event. They hold references to models they do not own, which must outlive them, and as Owners
 * they carry their own subscriptions. The constructors store references and nothing more, so a
 * controller does no work until Initialize has run.
 */
#pragma once

#include "match/event/event_session_model.h"
#include "match/hud/widget_models.h"

namespace qd {

class IActionSegmentProcessor;
struct HexagonGridModel;

// Each of these turns the event's session into one of the widgets that follow the player's own shot.

class EventCardsPanelController : public Owner {
public:
    EventCardsPanelController(CardsPanelModel& panel, EventSessionModel& session) : _panel(panel), _session(session) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);
    void UpdatePlayerCard();

    CardsPanelModel& _panel;
    EventSessionModel& _session;
};

/// Also hands the player's choice on. Unlike a duel's, it chooses nothing for a player who did not.
class EventZoneSelectorController : public Owner {
public:
    EventZoneSelectorController(ZoneSelectorModel& selector, IActionSegmentProcessor& processor,
                                EventSessionModel& session, HexagonGridModel& grid)
        : _selector(selector), _processor(processor), _session(session), _grid(grid) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);
    void ClearChoices();
    void OnPositionChanged(std::optional<GridPosition> position);

    ZoneSelectorModel& _selector;
    IActionSegmentProcessor& _processor;
    EventSessionModel& _session;
    HexagonGridModel& _grid;
};

// Writes markers, locks, cards and the shot's chance into the grid model. It takes the player's
// zone from the session, not from the selector.
class EventHexagonGridController : public Owner {
public:
    EventHexagonGridController(HexagonGridModel& grid, EventSessionModel& session, ZoneSelectorModel& zoneSelector)
        : _grid(grid), _session(session), _zoneSelector(zoneSelector) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);
    void ShowLocks();
    void ShowChanceAgainstHost(int strikerCell, int keeperCell);

    HexagonGridModel& _grid;
    EventSessionModel& _session;
    [[maybe_unused]] ZoneSelectorModel& _zoneSelector;
    // Holds the wait for both sectors apart from the lasting subscriptions, so that Release can
    // drop it without silencing the controller.
    Owner _pendingContest;
};

// Shows how the shot ended, delayed so that the text does not come up at the very start of
// Shooting.
class EventShotResultTextController : public Owner {
public:
    EventShotResultTextController(EventSessionModel& session, ShotResultTextModel& text)
        : _session(session), _text(text) {}

    void Initialize() { _session.RoundState.Subscribe(*this, &EventShotResultTextController::OnRoundStateChanged); }

private:
    void OnRoundStateChanged(RoundState state);
    void ShowResult();

    EventSessionModel& _session;
    ShotResultTextModel& _text;
    // Keeps the show and hide delays, while the round state subscription belongs to the controller
    // itself.
    Owner _timers;
};

class EventHypeEmitterController : public Owner {
public:
    EventHypeEmitterController(HypeEmitterModel& emitter, EventSessionModel& session)
        : _emitter(emitter), _session(session) {}

    void Initialize();

private:
    void EmitHype();

    HypeEmitterModel& _emitter;
    EventSessionModel& _session;
    // True from the start of the delay until EmitHype runs, so one shot cannot emit twice.
    bool _isEmitPending = false;
};

class EventHypeIndicatorsController : public Owner {
public:
    EventHypeIndicatorsController(HypeBonusIndicatorsModel& indicators, EventSessionModel& session)
        : _indicators(indicators), _session(session) {}

    void Initialize();

private:
    HypeBonusIndicatorsModel& _indicators;
    EventSessionModel& _session;
};

} // namespace qd
