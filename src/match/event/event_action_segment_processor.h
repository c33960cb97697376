#pragma once

#include <optional>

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
    void SendPending();

    GameConnectionModel& _connections;
    EventSessionModel& _session;
    ITimeProvider& _time;
    std::optional<int> _pendingSegment;
    /// In this preparation.
    std::optional<int> _lastSegmentSent;
    Owner _quietPeriod;
};

} // namespace qd
