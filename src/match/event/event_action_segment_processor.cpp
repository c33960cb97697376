/*
 * Delays the player's choice of cell so that quick changes of mind reach the backend as one
 * message. SetActionSegment records the cell and restarts a one-second timer, while Tick cuts the
 * wait short near the deadline. Both end in Send, which drops a cell equal to the last one sent.
 */
#include "match/event/event_action_segment_processor.h"

#include "domain/backend/connections.h"
#include "foundation/logging/logger.h"
#include "foundation/time/time_provider.h"
#include "match/event/event_session_model.h"

namespace qd {

namespace {
const Logger Log = Logging::GetLog("EventActionSegmentProcessor");
} // namespace

void EventActionSegmentProcessor::SetActionSegment(PlayerGameModel& side, int segmentId) {
    side.SectorId.ForceSet(segmentId);
    _isCallScheduled = true;
    _currentSegment = segmentId;
    _quietPeriod.Release();
    After(_quietPeriod, 1s, [this] { Send(_currentSegment); });
}

// Outside preparation the last cell is forgotten, so choosing the same one next round is sent
// again.
void EventActionSegmentProcessor::Tick() {
    if (_session.RoundState.Value() != RoundState::Preparation || !_session.IsInitialized.Value())
        _lastSegmentSent = -1;
    else if (_session.StateEndsAt - 1s < _time.UtcNow() && _isCallScheduled) Send(_currentSegment);
}

void EventActionSegmentProcessor::Send(int segmentId) {
    Log.Debug("Sending action segment {}", segmentId);
    if (segmentId != _lastSegmentSent) {
        if (const EventPlayerStateConnectionPtr& connection = _connections.EventPlayerStateConnection.Value())
            connection->SetActionSector(segmentId);
        _lastSegmentSent = segmentId;
    }
    _isCallScheduled = false;
}

} // namespace qd
