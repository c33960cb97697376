/*
 * Ties the pages of a match to the session, the path and the exit. Control runs in a ring: a
 * navigation trigger changes CurrentPath, DuelPagesController turns that into the Active flag of
 * at most one page, and the controllers answer with their work and the next trigger. GameFound
 * leads from the search to the match, and GameFinished to the result.
 */
#include "match/pages/page_controllers.h"

#include "domain/backend/connections.h"
#include "domain/match/match_start_model.h"
#include "domain/player/game_events.h"
#include "domain/player/player_model.h"
#include "domain/player/player_statistics.h"
#include "domain/session/user_session_model.h"
#include "match/event/event_session_model.h"
#include "match/navigation/game_navigation.h"
#include "match/navigation/match_exit.h"
#include "match/session/duel_session_model.h"
#include "match/session/match_kind.h"

namespace qd {

void DuelPagesController::Initialize() {
    _navigation.CurrentPath.Subscribe(*this, [this](GameNavigationPath path) {
        _match.Active.Set(path == GameNavigationPath::Match);
        _result.Active.Set(path == GameNavigationPath::MatchResults);
        // With the page turned off in the config, the Matchmaking path shows none of the three and
        // starts no search from here.
        _matchmaking.Active.Set(path == GameNavigationPath::Matchmaking && _config.MatchmakingPageEnabled);
    });
}

void DuelMatchmakingPageController::Initialize() {
    for (PlayerDuelModel* side : {&_session.PlayerModel, &_session.OpponentModel}) {
        side->Score.Set(0);
        side->ScoreHistory.EditSilently().clear();
    }
    // No value means that the reward is still awaited; one left here would be taken for this
    // match's.
    _session.GameFinishedReward.Set(std::nullopt);
    _page.Active.Subscribe(*this, [this](bool active) {
        if (active) return _matchmaking.StartMatchmaking();
        _matchmaking.StopMatchmaking();
        _page.OpponentData.Set(std::nullopt);
    });
    _page.CancelMatchmaking.Subscribe(*this, [this] {
        _matchmaking.StopMatchmaking();
        _exit.ReturnToDashboard();
    });
    // The opponent stays in view for 2 seconds. If the game ends after 1, GameFinished has already
    // led to MatchResults, and the late GameFound is ignored there.
    _page.OnGameConnected.Delay(2s).Subscribe(
        *this, [this] { _navigation.Navigate.Execute(GameNavigationTrigger::GameFound); });
    _page.CancelButtonEnabled.Set(_config.CancelMatchmakingEnabled);
}

void DuelMatchmakingPageController::Dispose() {
    // Null when the search was left before a connection was made.
    if (const GameStateConnectionPtr& connection = _connections.GameConnection.Value()) connection->Stop();
}

void MatchPageController::Initialize() {
    _page.Active.WhereTrue().Subscribe(*this, [this] {
        // PlayAgain starts the duel, and in an online one stamps MatchStart. It is held back until
        // the player is logged in.
        if (_user.LoggedIn.Value()) return _session.PlayAgain.Execute();
        _user.LoggedIn.WhereTrue().Subscribe(*this, [this] { _session.PlayAgain.Execute(); });
    });
    _page.CloseMatch.Subscribe(*this, [this] { _exit.ReturnToDashboard(); });
    // The kind of match is settled once, here. Both branches fill the same page properties, so the
    // page need not know their source.
    if (_matchStart.ArgsAs<DuelMatch>()) {
        _session.ShotResult.Mirror(*this, _page.ShotResult);
        _session.RoundState.Mirror(*this, _page.RoundState);
        _session.CurrentRound.Mirror(*this, _page.CurrentRound);
    } else {
        _eventSession.PlayerModel.ShotResult.Mirror(*this, _page.ShotResult);
        _eventSession.RoundState.Mirror(*this, _page.RoundState);
        _eventSession.CurrentRound.Mirror(*this, _page.CurrentRound);
    }
}

void MatchResultPageController::Initialize() {
    _page.Continue.Subscribe(*this, [this] {
        // ReturnToDashboard is true only for the first call, so a second press raises no second
        // event.
        if (_exit.ReturnToDashboard()) _events.NewEvent.Execute(QDEvent::PlayerReturnedToDashboardFromFinishedMatch);
    });
    _session.MatchState.WhereEquals(MatchState::Finished).Subscribe(*this, &MatchResultPageController::ShowResult);
    _session.GameFinishedReward.Subscribe(*this, &MatchResultPageController::OnReward);
}

void MatchResultPageController::ShowResult() {
    if (!_session.IsInitialized.Value()) return;
    const PlayerDuelModel& player = _session.PlayerModel;
    const PlayerDuelModel& opponent = _session.OpponentModel;
    // With 3 to 2 the lead is 1 and the player wins; with 2 to 2 it is 0 and neither side is
    // marked as winner.
    const int lead = player.Score.Value() - opponent.Score.Value();
    _page.PlayerData.Set(PlayerResultData{.PlayerName = player.PlayerName.Value(),
                                          .AvatarUrl = _player.AvatarUrl.Value(),
                                          .AvatarSprite = player.PlayerAvatarSprite.Value(),
                                          .IsWinner = lead > 0});
    _page.OpponentData.Set(PlayerResultData{.PlayerName = opponent.PlayerName.Value(),
                                            .AvatarUrl = opponent.PlayerAvatar.Value(),
                                            .AvatarSprite = opponent.PlayerAvatarSprite.Value(),
                                            .IsWinner = lead < 0});
    // Last, so that the page opens with both sides filled in.
    _navigation.Navigate.Execute(GameNavigationTrigger::GameFinished);
}

void MatchResultPageController::OnReward(const std::optional<GameFinishedReward>& reward) {
    const GameFinishedReward shown = reward.value_or(GameFinishedReward());
    _page.XpReward.Set(shown.XpGain);
    _page.SoftCurrencyReward.Set(shown.SoftCurrencyGain);
    _page.CardRewardId.Set(shown.CardRewardItemId);
    _page.FansReward.Set(shown.FansGain);
    _page.ContainerRewardId.Set(shown.ContainerRewardItemId);
    _page.MatchResultLoading.Set(!reward);
    // Past this point the player's totals change, which a reward still awaited must not do.
    if (!reward) return;

    // A gain of 15 on 120 fans gives 135.
    const auto add = [](Property<int>& value, int gain) { value.Set(value.Value() + gain); };
    add(_player.Experience, reward->XpGain);
    add(_player.Fans, reward->FansGain);
    add(_player.GlintCoins, reward->SoftCurrencyGain);
    add(_statistics.MatchesPlayed, 1);
}

} // namespace qd
