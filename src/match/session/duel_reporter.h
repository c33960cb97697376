#pragma once

#include "domain/backend/backend_results.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/task.h"

namespace qd {

class IAnalytics;
class IGameBackendClient;
class PlayFabService;
struct DuelSessionModel;
struct MatchStartModel;
struct PlayerModel;

/// Tells the backend and analytics that a duel has started or finished.
class DuelReporter : public Owner {
public:
    DuelReporter(DuelSessionModel& session, MatchStartModel& matchStart, PlayerModel& player,
                 IGameBackendClient& backend, PlayFabService& hosted, IAnalytics& analytics)
        : _session(session), _matchStart(matchStart), _player(player), _backend(backend), _hosted(hosted),
          _analytics(analytics) {}

    void ReportStart();
    /// Pays the energy fee, without waiting for it.
    void PayStartFee();
    /// Publishes the reward the backend gives for the finished duel, and then sends its events. A failed report is
    /// logged under the loop's own name and publishes nothing. True when the backend gave a reward.
    Task<bool> ReportFinish(Logger loopLog);

private:
    void SendRewardEvents(const GameFinishedReward& reward);

    DuelSessionModel& _session;
    MatchStartModel& _matchStart;
    PlayerModel& _player;
    IGameBackendClient& _backend;
    PlayFabService& _hosted;
    IAnalytics& _analytics;
};

} // namespace qd
