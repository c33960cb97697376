/*
 * Runs a scripted match through three controllers that share one DuelSessionModel and react to its
 * properties rather than call each other. The loop controller sets up a part and awaits the round
 * adapter, whose moves to Anticipation and Shooting make the shot controller prepare and book the
 * shot. When the loop is left, it sets MatchState to Finished, upon which the end controller
 * reports the result and stores the match as completed. The controllers have to be initialized
 * before the states they listen for are set.
 */
#include "tutorial/match/session/tutorial_match_controllers.h"

#include "domain/backend/backend_clients.h"
#include "domain/player/player_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/logging/logger.h"
#include "match/session/match_kind.h"
#include "platform/engine/screen_sleep.h"
#include "platform/runtime/random.h"
#include "platform/services/hosted/hosted_backend.h"
#include "services/player/player_data_creator.h"
#include "services/player/player_records.h"
#include "tutorial/match/steps/tutorial_steps_controller.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("TutorialGameEndController");

constexpr auto AnalyticsCategory = "Tutorial";

// The bonus needs more than HypeForBonus: a total equal to it stays as it is, while one point more
// leaves 1 and raises HypeCount by one. A call converts one bonus at most.
void AddHype(PlayerDuelModel& side, int earned) {
    side.Hype.Set(side.Hype.Value() + earned);
    if (side.Hype.Value() <= DuelRules::HypeForBonus) return;
    side.Hype.Set(side.Hype.Value() - DuelRules::HypeForBonus);
    side.HypeCount.Set(side.HypeCount.Value() + 1);
}

} // namespace

void TutorialGameLoopController::Initialize() {
    _session.PlayAgain.Subscribe(*this, &TutorialGameLoopController::InitializeMatch);
    // The round adapter keeps the scores.
    _session.OpponentModel.ScoreHistory.Subscribe(*this, [this] { _screenSleep.KeepAwake(true); });
}

void TutorialGameLoopController::InitializeMatch() {
    // A second game loop would play its parts over the first one's.
    if (_gameLoop && !_gameLoop->IsDone()) return;
    _session.MatchState.Set(MatchState::Initilized);
    _session.CurrentRound.Set(1);
    _session.RoundPart.Set(1);
    for (PlayerDuelModel* side : {&_session.PlayerModel, &_session.OpponentModel}) {
        side->Score.Set(0);
        side->Hype.Set(0);
    }
    _session.NextWaitingVideoIndex = _random.Range(0, DuelSessionModel::WaitingVideoCount);
    _session.AssignRoles(_tutorial.MatchConfig.Value()->RoundConfigs.front().PlayerRole);
    _gameLoop = StartGameLoop();
    _session.IsInitialized.Set(true);
    _tutorial.IsInitialized.Set(true);
}

int TutorialGameLoopController::GetConfigIndex() const {
    // Two configs per round, counted from 0: round 3 part 2 gives 3 * 2 + 2 - 3 = 5.
    return _session.CurrentRound.Value() * 2 + _session.RoundPart.Value() - 3;
}

bool TutorialGameLoopController::HasNextRoundConfig() const {
    return GetConfigIndex() + 1 < std::ssize(_tutorial.MatchConfig.Value()->RoundConfigs);
}

Task<> TutorialGameLoopController::StartGameLoop() {
    _session.RoundPart.Set(1);
    _session.CurrentRound.Set(1);
    bool firstRoundSetUp = false;
    _session.MatchStart = Time::LocalNow();
    _session.MatchState.Set(MatchState::Start);
    _analytics.SendMatchStartEvent(AnalyticsCategory, _session.PlayerModel.GetTeamPower());
    _session.MatchState.Set(MatchState::InProgress);
    while (!_session.IsMatchFinished() && HasNextRoundConfig()) {
        _session.RoundPart.Set(1);
        // exchange returns the old flag, so the first pass keeps round 1 and each later pass moves
        // on by one.
        if (std::exchange(firstRoundSetUp, true)) _session.CurrentRound.Set(_session.CurrentRound.Value() + 1);
        co_await StartPart();
        // The script may end after a first part: with three configs, round 2 part 1 plays index 2
        // and the loop stops there.
        if (_session.IsMatchFinished() || !HasNextRoundConfig()) break;
        _session.RoundPart.Set(2);
        co_await StartPart();
    }
    _session.MatchState.Set(MatchState::Finished);
    _session.MatchEnd = Time::LocalNow();
}

// Not a coroutine: the setup runs during the call, and the adapter's task is handed to the caller
// to await.
Task<> TutorialGameLoopController::StartPart() {
    _steps.InitializeSteps(_tutorial.MatchConfig.Value()->RoundConfigs[GetConfigIndex()]);
    _session.AssignRoles(_tutorial.RoundConfig.PlayerRole);
    // Worked out before RoundRoutine enters Anticipation, where PrepareShot adds hype, so a bonus
    // gained there counts from the next part's power on.
    for (PlayerDuelModel* side : {&_session.PlayerModel, &_session.OpponentModel})
        side->Power.Set(DuelRules::PowerWithHype(_session.CardOf(*side), side->HypeCount.Value()));
    _session.ShotResult.Set(ShotResultType::None);
    return _rounds.RoundRoutine();
}

void TutorialShotController::Initialize() {
    _session.RoundState.WhereEquals(RoundState::Anticipation).Subscribe(*this, &TutorialShotController::PrepareShot);
    _session.RoundState.WhereEquals(RoundState::Shooting).Subscribe(*this, &TutorialShotController::ApplyShot);
}

void TutorialShotController::PrepareShot() {
    // exchange empties the counter as it is read, so that one shot's hype is added once.
    AddHype(_session.PlayerModel, std::exchange(_playerHype, 0));
    AddHype(_session.OpponentModel, std::exchange(_opponentHype, 0));
    _session.PredictedShot.ForceSet(_tutorial.RoundConfig.ShotResultType);
}

void TutorialShotController::ApplyShot() {
    const ShotResultType result = _session.PredictedShot.Value();
    _session.ShotResultIndex.Set(_tutorial.RoundConfig.ShotVideoIndex);
    _session.ShotResult.Set(result);
    _session.StrikingSide().AddShot(result == ShotResultType::Goal);
    // AddShot has booked the shot by now, but a result other than a goal or a save earns neither
    // side hype.
    if (result != ShotResultType::Goal && result != ShotResultType::Save) return;

    // The address tells whose counter grows: a save by the opponent makes OpponentModel the winner
    // and adds its card's Hype to _opponentHype.
    const PlayerDuelModel& winner = result == ShotResultType::Goal ? _session.StrikingSide() : _session.KeepingSide();
    (&winner == &_session.PlayerModel ? _playerHype : _opponentHype) += _session.CardOf(winner).Hype;
}

void TutorialGameEndController::Initialize() {
    // Neither task is awaited, so a slow or failed reward request does not hold up the saving of
    // progress.
    _session.MatchState.WhereEquals(MatchState::Finished).Subscribe(*this, [this] {
        ReportMatch();
        SaveProgress();
    });
}

Task<> TutorialGameEndController::ReportMatch() {
    const int goals = _session.PlayerModel.Score.Value();
    // A draw is reported as not won.
    const bool won = goals > _session.OpponentModel.Score.Value();
    _analytics.SendMatchFinishedEvent(AnalyticsCategory, won, _session.PlayerModel.GetTeamPower(), goals, false);
    const auto reward = co_await _backend.NotifyGameFinished(won, goals, _player.Fans.Value(), true);
    if (reward) _session.GameFinishedReward.Set(*reward);
    else Log.Error("Failed to request reward {}", reward.error());
}

Task<> TutorialGameEndController::SaveProgress() {
    const std::string& matchId = _tutorial.MatchConfig.Value()->MatchId;
    // In place: the record holds the match at once, whatever becomes of its upload.
    TutorialData& progress = _player.TutorialData.EditSilently();
    // A replayed match is in the list already, so it adds no duplicate and uploads nothing.
    if (std::ranges::count(progress.MatchesCompleted, matchId) > 0) co_return;
    progress.MatchesCompleted.push_back(matchId);

    const auto saved =
        co_await UpdatePlayerRecords(_hosted, _player, {{PlayerDataCreator::TutorialDataKey, ToJsonText(progress)}});
    if (saved) Log.Debug("Tutorial data saved");
    else Log.Debug("Failed to save tutorial data {}", saved.error().Report());
}

} // namespace qd
