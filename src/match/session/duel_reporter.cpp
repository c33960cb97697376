/*
 * Reports a duel's start and finish to analytics, and its finish to the backend, which answers
 * with the reward. The reward goes into the session model for others to read, and its parts are
 * then sent as separate analytics events.
 */
#include "match/session/duel_reporter.h"

#include "backend/hosted/play_fab_service.h"
#include "domain/backend/backend_clients.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "foundation/analytics/analytics.h"
#include "match/session/duel_session_model.h"

namespace qd {

namespace {
constexpr auto Category = "Career";
} // namespace

void DuelReporter::ReportStart() {
    _analytics.SendMatchStartEvent(Category, _session.PlayerModel.GetTeamPower());
}

void DuelReporter::PayStartFee() {
    _hosted.PayGameStartEnergy();
}

Task<bool> DuelReporter::ReportFinish(Logger loopLog) {
    const int goals = _session.PlayerModel.Score.Value();
    // A draw is not a win: 2 to 2 gives false.
    const bool isWinner = goals > _session.OpponentModel.Score.Value();
    // Sent before the backend is asked, so analytics counts the finish even when the report below
    // fails.
    _analytics.SendMatchFinishedEvent(Category, isWinner, _session.PlayerModel.GetTeamPower(), goals, false);

    // A match that was not started as a DuelMatch gives null here and is reported as unable to
    // drop a container.
    const auto duel = _matchStart.ArgsAs<DuelMatch>();
    const auto reward =
        co_await _backend.NotifyGameFinished(isWinner, goals, _player.Fans.Value(), duel && duel->CanDropContainer);
    if (!reward) {
        // An empty reward would count a match that the backend never counted.
        loopLog.Error("Failed to notify game finished");
        co_return false;
    }
    _session.GameFinishedReward.Set(*reward);
    SendRewardEvents(*reward);
    co_return true;
}

// Only what was really gained makes an event: 50 coins, 0 fans and one card send two.
void DuelReporter::SendRewardEvents(const GameFinishedReward& reward) {
    constexpr auto source = AnalyticsResourceFlowType::Source;
    if (reward.SoftCurrencyGain > 0)
        _analytics.SendCurrencyEvent(source, Currency::GlintCoins, static_cast<float>(reward.SoftCurrencyGain),
                                     "MatchFinish");
    if (reward.FansGain > 0)
        _analytics.SendCurrencyEvent(source, Currency::Fans, static_cast<float>(reward.FansGain), "MatchEnd");
    if (!reward.CardRewardItemId.empty()) _analytics.SendCardEvent(source, reward.CardRewardItemId, 1, "MatchEnd");
    if (!reward.ContainerRewardItemId.empty())
        _analytics.SendPackReceivedEvent(reward.ContainerRewardItemId, "MatchEnd", 1);
}

} // namespace qd
