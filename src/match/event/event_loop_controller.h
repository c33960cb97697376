#pragma once

#include "domain/backend/connections.h"

namespace qd {

class MatchExit;
class Random;
struct EventSessionModel;

/// Mirrors the event's record and the player's into the session. The backend runs the rounds.
class EventLoopController : public Owner {
public:
    EventLoopController(EventSessionModel& session, GameConnectionModel& connections, Random& random, MatchExit& exit)
        : _session(session), _connections(connections), _random(random), _exit(exit) {}

    void Initialize();

private:
    void OnPlayerState(const EventPlayerStateModelPtr& state);
    void OnEventState(const EventGameStateModelPtr& state);
    void MirrorRoundResults(const EventGameStateModel& state);
    void OnAnticipation();

    EventSessionModel& _session;
    GameConnectionModel& _connections;
    Random& _random;
    MatchExit& _exit;
    EventPlayerStateModelPtr _playerState;
    Owner _eventListener;
    Owner _playerListener;
};

} // namespace qd
