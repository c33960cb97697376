#pragma once

#include "domain/backend/connections.h"
#include "match/session/match_kind.h"

namespace qd {

class IEventBackendClient;
class ToastMessageService;
struct EventConnectingPageModel;
struct EventSessionModel;
struct MatchStartModel;
struct MultiplayerEventMatchStartArgs;
struct PlayerModel;

/// Brings the player into a live event. Joining never interrupts a round: the match opens with the next one.
class EventMatchmakingService final : public IMatchmakingService, public Owner {
public:
    EventMatchmakingService(IEventBackendClient& backend, GameConnectionModel& connections, PlayerModel& player,
                            EventSessionModel& session, MatchStartModel& start, ToastMessageService& toasts,
                            EventConnectingPageModel& page);

    void StartMatchmaking() override { Join(); }
    /// There is no search to stop; leaving is the connecting page's business.
    void StopMatchmaking() override {}
    void Dispose();

private:
    Task<> Join();
    void OnEventState(const EventGameStateModelPtr& state);
    void InitializeMatch(const EventGameStateModel& state);
    Task<> ConnectBadges();

    IEventBackendClient& _backend;
    GameConnectionModel& _connections;
    PlayerModel& _player;
    EventSessionModel& _session;
    const std::shared_ptr<const MultiplayerEventMatchStartArgs> _args;
    ToastMessageService& _toasts;
    EventConnectingPageModel& _page;
    Owner _stateListener;
};

} // namespace qd
