#pragma once

#include "match/session/match_kind.h"

namespace qd {

class ITimeProvider;
struct EventSessionModel;
struct GameConnectionModel;

/// Sends the player's cell once it has stood still for a second, or at once in the last second of the choice.
class EventActionSegmentProcessor final : public IActionSegmentProcessor, public Owner {
public:
    EventActionSegmentProcessor(GameConnectionModel& connections, EventSessionModel& session, ITimeProvider& time)
        : _connections(connections), _session(session), _time(time) {}

    void SetActionSegment(PlayerGameModel& side, int segmentId) override;
    void Tick();

private:
    void Send(int segmentId);

    GameConnectionModel& _connections;
    EventSessionModel& _session;
    ITimeProvider& _time;
    int _currentSegment = 0;
    /// In this preparation; -1 for none.
    int _lastSegmentSent = -1;
    /// A choice has been made and not yet sent.
    bool _isCallScheduled = false;
    Owner _quietPeriod;
};

} // namespace qd
