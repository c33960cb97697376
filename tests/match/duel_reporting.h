#pragma once

#include "backend/hosted/play_fab_service.h"
#include "domain/backend/backend_clients.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "foundation/logging/log_events.h"
#include "match/session/duel_reporter.h"
#include "match/session/duel_session_model.h"
#include "platform/runtime/timers.h"
#include "support/mock_analytics.h"
#include "support/mock_hosted_backend.h"

namespace qd {

/// Answers the report of a finished game, a frame later, with the reward it was given or with its error.
struct GameBackend final : IGameBackendClient, Owner {
    BackendResult<GameFinishedReward> Answer;
    int Reports = 0;

    BackendTask<> StartMatchmaking(KeeperCardAttributes, std::vector<StrikerCardAttributes>, int, int,
                                   KeeperCardAttributes, std::vector<StrikerCardAttributes>) override {
        co_return {};
    }
    BackendTask<> CancelMatchmaking() override { co_return {}; }
    BackendTask<PlayerStateConnectionPtr> CreateCurrentPlayerStateConnection() override { co_return nullptr; }
    BackendTask<GameStateConnectionPtr> CreateGameStateConnection(std::string) override { co_return nullptr; }
    BackendTask<GameFinishedReward> NotifyGameFinished(bool, int, int, bool) override {
        ++Reports;
        co_await NextFrame();
        co_return Answer;
    }
};

/// What a duel's reporter needs, and a record of what it makes known, in order: the reward as the session publishes
/// it, its analytics events and the errors logged, each under its logger's name.
struct DuelReporting {
    DuelReporting() {
        ON_CALL(hosted, ExecuteCloudFunction).WillByDefault([](std::string, std::string) {
            Completion<HostedResult<CloudFunctionResult>> paid;
            paid.Complete(CloudFunctionResult{});
            return paid.GetTask();
        });
    }

    /// Until the owner ends; the analytics keep reporting into `seen` until `Forget`.
    void Record(Owner& owner, DuelSessionModel& session, std::vector<std::string>& seen) {
        session.GameFinishedReward.Subscribe(owner, [&](const std::optional<GameFinishedReward>& given) {
            if (given) seen.push_back(fmt::format("reward {}", given->SoftCurrencyGain));
        });
        ON_CALL(analytics, SendCurrencyEvent).WillByDefault([&](auto, Currency currency, float gain, auto&) {
            seen.push_back(fmt::format("{} {}", currency == Currency::Fans ? "fans" : "coins", gain));
        });
        ON_CALL(analytics, SendCardEvent).WillByDefault([&](auto, auto& card, auto, auto&) {
            seen.push_back("card " + card);
        });
        ON_CALL(analytics, SendPackReceivedEvent).WillByDefault([&](auto& pack, auto&, auto) {
            seen.push_back("pack " + pack);
        });
        ListenToLog(owner, [&](const LogEvent& event) {
            if (event.Level == LogLevel::Error) seen.push_back(fmt::format("{}: {}", event.LoggerName, event.Message));
        });
    }

    void Forget() { testing::Mock::VerifyAndClear(&analytics); }

    DuelReporter ReporterOf(DuelSessionModel& session) {
        return {session, matchStart, player, backend, playFab, analytics};
    }

    /// Gives both sides a keeper and a striker.
    static void SeatTeams(DuelSessionModel& session) {
        for (PlayerDuelModel* side : {&session.PlayerModel, &session.OpponentModel}) {
            side->Keeper.Set(KeeperCardAttributes{});
            side->Strikers.Set({StrikerCardAttributes{}});
        }
    }

    MatchStartModel matchStart;
    PlayerModel player;
    GameBackend backend;
    testing::NiceMock<MockHostedBackend> hosted;
    PlayFabService playFab{hosted, player};
    testing::NiceMock<MockAnalytics> analytics;
};

inline const GameFinishedReward FullReward{
    .XpGain = 5, .SoftCurrencyGain = 20, .FansGain = 3, .CardRewardItemId = "card", .ContainerRewardItemId = "pack"};

} // namespace qd
