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
    _pendingSegment = segmentId;
    _quietPeriod.Release();
    After(_quietPeriod, 1s, [this] { SendPending(); });
}

void EventActionSegmentProcessor::Tick() {
    if (_session.RoundState.Value() != RoundState::Preparation || !_session.IsInitialized.Value())
        _lastSegmentSent.reset();
    else if (_session.StateEndsAt - 1s < _time.UtcNow()) SendPending();
}

void EventActionSegmentProcessor::SendPending() {
    const std::optional<int> segment = std::exchange(_pendingSegment, std::nullopt);
    if (!segment) return;
    Log.Debug("Sending action segment {}", *segment);
    const EventPlayerStateConnectionPtr& connection = _connections.EventPlayerStateConnection.Value();
    if (connection && std::exchange(_lastSegmentSent, segment) != segment) connection->SetActionSector(*segment);
}

} // namespace qd
