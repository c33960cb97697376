/*
 * Assembles the container for an event match: the shared match bindings, the event's services and
 * loop, a debug view and the pages. What sets an event apart is chosen by these bindings, as code
 * that asks for IMatchmakingService or IActionSegmentProcessor is given the event's own
 * implementation.
 */
#include "match/event_installers.h"

#include "app/debug/debug_panel.h"
#include "match/event/event_action_segment_processor.h"
#include "match/event/event_loop_controller.h"
#include "match/event/event_matchmaking_service.h"
#include "match/event/event_session_model.h"
#include "match/match_installers.h"
#include "match/navigation/match_ui_loader.h"
#include "platform/runtime/container.h"

namespace qd {

namespace {

class EventMatchDebugController : public Owner {
public:
    EventMatchDebugController(EventSessionModel& session, DebugPanel& panel) : _session(session), _panel(panel) {}

    void Initialize() {
        // These entries are functions, not stored strings, so each read gives the session's value
        // at that moment. They capture the controller, which has to live as long as the entries
        // do.
        _panel.AddValue(*this, "Match", "Match state", [this] { return ToString(_session.MatchState.Value()); });
        _panel.AddValue(*this, "Match", "Round state", [this] { return ToString(_session.RoundState.Value()); });
        _panel.AddValue(*this, "Match", "Current round",
                        [this] { return std::to_string(_session.CurrentRound.Value()); });
    }

private:
    EventSessionModel& _session;
    DebugPanel& _panel;
};

} // namespace

void InstallEventMatchScene(Container& scene) {
    InstallMatch(scene);
    scene.BindValue(MatchConfig{.CancelMatchmakingEnabled = true, .ChatEnabled = true, .MatchmakingPageEnabled = true});
    scene.Bind<EventMatchmakingService, IMatchmakingService>();
    scene.Bind<EventActionSegmentProcessor, IActionSegmentProcessor>();
    scene.Bind<EventLoopController>();
    scene.Bind<EventMatchDebugController>();
    InstallMatchPages(scene);
    scene.Bind<MatchUILoader>();
}

} // namespace qd
