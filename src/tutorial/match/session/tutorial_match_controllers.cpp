#include "tutorial/match/session/tutorial_match_controllers.h"

#include "domain/backend/backend_clients.h"
#include "domain/player/player_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/logging/logger.h"
#include "match/session/match_kind.h"
#include "platform/runtime/random.h"
#include "platform/services/hosted/hosted_backend.h"
#include "services/player/player_data_creator.h"
#include "tutorial/match/steps/tutorial_steps_controller.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("TutorialGameEndController");

constexpr auto AnalyticsCategory = "Tutorial";

void AddHype(PlayerDuelModel& side, int earned) {
    side.Hype.Set(side.Hype.Value() + earned);
    if (side.Hype.Value() <= DuelRules::HypeForBonus) return;
    side.Hype.Set(side.Hype.Value() - DuelRules::HypeForBonus);
    side.HypeCount.Set(side.HypeCount.Value() + 1);
}

} // namespace

void TutorialGameLoopController::InitializeMatch() {
    _session.MatchState.Set(MatchState::Initilized);
    _session.CurrentRound.Set(1);
    _session.NextWaitingVideoIndex = _random.Range(0, DuelSessionModel::WaitingVideoCount);
    _session.AssignRoles(_tutorial.MatchConfig.RoundConfigs.front().PlayerRole);
    StartGameLoop();
    _tutorial.IsInitialized.Set(true);
}

Task<> TutorialGameLoopController::StartGameLoop() {
    _session.MatchStart = Time::UtcNow();
    _session.MatchState.Set(MatchState::Start);
    _analytics.SendMatchStartEvent(AnalyticsCategory, _session.PlayerModel.GetTeamPower());
    _session.MatchState.Set(MatchState::InProgress);
    // Each part needs a part after the one last played, and the first part needs a second one.
    const auto hasNextRoundConfig = [this](int index) {
        return index + 1 < std::ssize(_tutorial.MatchConfig.RoundConfigs);
    };
    for (int index = 0; hasNextRoundConfig(std::max(index - 1, 0)) && !_session.IsMatchFinished(); ++index)
        co_await PlayPart(index);
    _session.MatchState.Set(MatchState::Finished);
    _session.MatchEnd = Time::UtcNow();
}

Task<> TutorialGameLoopController::PlayPart(int configIndex) {
    _session.RoundPart.Set(configIndex % 2 + 1);
    _session.CurrentRound.Set(configIndex / 2 + 1);
    _steps.InitializeSteps(_tutorial.MatchConfig.RoundConfigs[configIndex]);
    _session.AssignRoles(_tutorial.RoundConfig.PlayerRole);
    _session.ShotResult.Set(ShotResultType::None);
    return _rounds.RoundRoutine();
}

void TutorialShotController::Initialize() {
    _session.RoundState.WhereEquals(RoundState::Anticipation).Subscribe(*this, &TutorialShotController::PrepareShot);
    _session.RoundState.WhereEquals(RoundState::Shooting).Subscribe(*this, &TutorialShotController::ApplyShot);
}

void TutorialShotController::PrepareShot() {
    AddHype(_session.PlayerModel, std::exchange(_playerHype, 0));
    AddHype(_session.OpponentModel, std::exchange(_opponentHype, 0));
    _session.PredictedShot.ForceSet(_tutorial.RoundConfig.ShotResultType);
}

void TutorialShotController::ApplyShot() {
    const ShotResultType result = _session.PredictedShot.Value();
    _session.ShotResultIndex.Set(_tutorial.RoundConfig.ShotVideoIndex);
    _session.ShotResult.Set(result);
    _session.StrikingSide().AddShot(result == ShotResultType::Goal);
    if (result != ShotResultType::Goal && result != ShotResultType::Save) return;

    const PlayerDuelModel& winner = result == ShotResultType::Goal ? _session.StrikingSide() : _session.KeepingSide();
    (&winner == &_session.PlayerModel ? _playerHype : _opponentHype) += _session.CardOf(winner).Hype;
}

void TutorialGameEndController::Initialize() {
    _session.MatchState.WhereEquals(MatchState::Finished).Subscribe(*this, [this] {
        ReportMatch();
        SaveProgress();
    });
}

Task<> TutorialGameEndController::ReportMatch() {
    const int goals = _session.PlayerModel.Score.Value();
    const bool won = goals > _session.OpponentModel.Score.Value();
    _analytics.SendMatchFinishedEvent(AnalyticsCategory, won, _session.PlayerModel.GetTeamPower(), goals, false);
    const auto reward = co_await _backend.NotifyGameFinished(won, goals, _player.Fans.Value(), true);
    if (!reward) Log.Error("Failed to request reward {}", reward.error());
    // An empty reward ends the result page's wait.
    _session.GameFinishedReward.Set(reward.value_or(GameFinishedReward()));
}

Task<> TutorialGameEndController::SaveProgress() {
    TutorialData progress = _player.TutorialData.Value();
    if (std::ranges::count(progress.MatchesCompleted, _tutorial.MatchConfig.MatchId) > 0) co_return;
    progress.MatchesCompleted.push_back(_tutorial.MatchConfig.MatchId);
    _player.TutorialData.Set(progress);

    const auto saved = co_await _hosted.UpdateUserData({{PlayerDataCreator::TutorialDataKey, ToJsonText(progress)}});
    if (saved) Log.Debug("Tutorial data saved");
    else Log.Debug("Failed to save tutorial data {}", saved.error().Report());
}

} // namespace qd
