/*
 * Feeds the models of the duel's HUD from the session. Most controllers copy session values or
 * derive new ones whenever the round state changes, while the zone selector also works the other
 * way and hands the player's choice to the session and the action processor. What depends on a
 * shot's outcome waits for AfterShotShown, and reads the result only then. Cards are read from the
 * session once it is initialized.
 */
#include "match/hud/duel_hud_controllers.h"

#include "domain/grid/hexagon_grid_model.h"
#include "foundation/time/time_provider.h"
#include "match/hud/shot_clip_model.h"
#include "match/session/match_kind.h"

namespace qd {

void DuelActionTimerController::Initialize() {
    _session.RoundState.Subscribe(*this, [this](RoundState state) {
        _timer.Active.Set(state == RoundState::Preparation);
        // Worked out from the state's end and not from its length, so a state noticed late starts
        // with the time that is really left: of ten seconds, seven when three have passed.
        _timer.CurrentTime = static_cast<float>(TotalSeconds(_session.StateEndsAt - _time.UtcNow()));
        _timer.TimerDuration = _session.StateDuration;
        _timer.SoundEnabled.Set(state == RoundState::Preparation);
    });
}

// The cards depend on the round and on the session being ready, so all three sources lead to the
// same refresh. The call for IsInitialized matters because earlier ones return without doing
// anything.
void DuelCardsPanelController::Initialize() {
    _session.RoundState.Subscribe(*this, &DuelCardsPanelController::RefreshCards);
    _session.MatchState.Subscribe(*this, &DuelCardsPanelController::RefreshCards);
    Follow(_session.PlayerModel, _panel.PlayerStats);
    Follow(_session.OpponentModel, _panel.OpponentStats);
    _session.IsInitialized.Subscribe(*this, &DuelCardsPanelController::RefreshCards);
    _session.RoundState.Mirror(*this, _panel.RoundState);
    _session.MatchState.Mirror(*this, _panel.MatchState);
    _session.IsInitialized.Mirror(*this, _panel.IsInitialized);
}

void DuelCardsPanelController::RefreshCards() {
    if (!_session.IsInitialized.Value()) return;
    // Set before the cards, so that the changes below already meet the setting of the new state:
    // in Anticipation they come without animation.
    _panel.AnimationsEnabled.Set(_session.RoundState.Value() != RoundState::Anticipation);
    _panel.PlayerStats.Card.Set(_session.CardOf(_session.PlayerModel));
    _panel.OpponentStats.Card.Set(_session.CardOf(_session.OpponentModel));
    _panel.PlayerStats.HypeRange.Set(_session.CardOf(_session.PlayerModel).Hype);
    _panel.OpponentStats.HypeRange.Set(_session.CardOf(_session.OpponentModel).Hype);
    _panel.PlayerStats.NextCard.Set(_session.NextCardOf(_session.PlayerModel));
    _panel.OpponentStats.NextCard.Set(_session.NextCardOf(_session.OpponentModel));
}

// Connects the values that change on their own during a round. Cards are not among them;
// RefreshCards sets those.
void DuelCardsPanelController::Follow(const PlayerDuelModel& side, PlayerStats& slot) {
    side.Power.Mirror(*this, slot.Power);
    side.Hype.Mirror(*this, slot.Hype);
    side.HypeCount.Mirror(*this, slot.HypeCount);
    side.PlayerRole.Mirror(*this, slot.PlayerRole);
}

void DuelHypeBonusIndicatorController::Initialize() {
    _session.RoundState.Mirror(*this, _indicators.RoundState);
    _session.PlayerModel.HypeCount.Mirror(*this, _indicators.PlayerBonus);
    _session.OpponentModel.HypeCount.Mirror(*this, _indicators.OpponentBonus);
}

// The cards are set in each state, also ahead of the shot, because EmitHype takes the amount from
// them later. During Shooting the hype totals are left alone, so the emitter keeps those from
// before the shot until the next state.
void DuelHypeEmitterController::OnRoundStateChanged(RoundState state) {
    if (!_session.IsInitialized.Value()) return;
    _emitter.PlayerCard.Set(_session.CardOf(_session.PlayerModel));
    _emitter.OpponentCard.Set(_session.CardOf(_session.OpponentModel));
    if (state == RoundState::Shooting) {
        // exchange returns the former flag, so a repeated Shooting state does not schedule a
        // second emission while one is waiting.
        if (!std::exchange(_isEmitPending, true)) AfterShotShown(*this, _clip, [this] { EmitHype(); });
        return;
    }
    _emitter.PlayerHype.Set(_session.PlayerModel.Hype.Value());
    _emitter.OpponentHype.Set(_session.OpponentModel.Hype.Value());
}

void DuelHypeEmitterController::EmitHype() {
    // Cleared before the early return, or a shot without goal or save would block the emission of
    // all later ones.
    _isEmitPending = false;
    const ShotResultType result = _session.ShotResult.Value();
    if (result != ShotResultType::Goal && result != ShotResultType::Save) return;
    // Also true for a save by the player: not a goal and not the striker, so false equals false. A
    // goal against a keeping player gives false and the hype goes to the opponent.
    const bool favoursPlayer = (result == ShotResultType::Goal) == _session.PlayerModel.IsStriker();
    if (favoursPlayer) _emitter.EmitPlayerHype.Execute(_emitter.PlayerCard.Value()->Hype);
    else _emitter.EmitOpponentHype.Execute(_emitter.OpponentCard.Value()->Hype);
}

void DuelScorePanelController::Initialize() {
    _panel.Active.Set(true);
    _session.CurrentRound.Mirror(*this, _panel.CurrentRound);
    _session.MatchState.Mirror(*this, _panel.MatchState);
}

void DuelShotResultTextController::Initialize() {
    _session.RoundState.Subscribe(*this, &DuelShotResultTextController::OnRoundStateChanged);
    // The shot is over: a result left up while the duel waits for the backend told of a goal long past.
    _session.IsWaitingForBackend.WhereTrue().Subscribe(*this, [this] {
        _resultTimer.Release();
        _text.Visible.Set(false);
    });
}

// From Shooting to ShotReplay a visible text simply stays. One that is not visible yet loses its
// old timer and gets a new one, so two timers never run side by side.
void DuelShotResultTextController::OnRoundStateChanged(RoundState state) {
    const bool showing = state == RoundState::Shooting || state == RoundState::ShotReplay;
    if (!showing) _text.Visible.Set(false);
    _text.Active.Set(showing);
    _resultTimer.Release();
    if (showing && !_text.Visible.Value()) AfterShotShown(_resultTimer, _clip, [this] { ShowResult(); });
}

void DuelShotResultTextController::ShowResult() {
    const ShotResultType result = _session.ShotResult.Value();
    if (result == ShotResultType::Goal || result == ShotResultType::Save) {
        // A goal favours the striking side and a save the keeping one. With other results both
        // hype values stay as they were.
        const PlayerDuelModel& favoured =
            result == ShotResultType::Goal ? _session.StrikingSide() : _session.KeepingSide();
        _text.CurrentHype = favoured.Hype.Value();
        _text.HypeGained = _session.CardOf(favoured).Hype;
    }
    // Apart from None, a result that is not a goal counts as won for a player who keeps.
    _text.PlayerWonRound.Set(result != ShotResultType::None &&
                             (result == ShotResultType::Goal) == _session.PlayerModel.IsStriker());
    _text.ResultType.Set(result);
    // Comes last, so that the text appears with its values complete.
    _text.Visible.Set(true);
}

void DuelZoneSelectorController::Initialize() {
    _session.MatchState.WhereEquals(MatchState::InProgress).First().Subscribe(*this, [this] {
        _selector.Active.Set(true);
    });
    _session.RoundState.Subscribe(*this, &DuelZoneSelectorController::OnRoundStateChanged);
    _session.RoundState.WhereEquals(RoundState::Preparation).Subscribe(*this, [this] {
        _selector.HintActive.Set(true);
    });
    _selector.PlayerPosition.Subscribe(*this, &DuelZoneSelectorController::OnPositionChanged);
    _session.PlayerModel.PlayerRole.Mirror(*this, _selector.PlayerRole);
    _session.PlayerModel.PlayerRole.Mirror(*this, _grid.PlayerRole);
}

void DuelZoneSelectorController::OnRoundStateChanged(RoundState state) {
    // Before and after the match in progress, round states neither enable the selection nor touch
    // the chosen cells.
    if (_session.MatchState.Value() != MatchState::InProgress) return;
    _selector.SelectionEnabled.Set(state == RoundState::Preparation);
    // Time for choosing is over and the session has no cell for the player, so the one in the
    // selector is sent again, or an open one at random. The argument of value_or is evaluated in
    // either case, so a random cell is drawn even when it is not used.
    if (state == RoundState::Boosting && !_session.PlayerModel.SelectedZone.Value()) {
        // Online, a choice of the last moment may not have come back yet, and a random cell would replace it.
        _selector.PlayerPosition.ForceSet(_selector.PlayerPosition.Value().value_or(RandomOpenPosition()));
    } else if (state == RoundState::Anticipation) {
        // Clears both sides' choices ahead of the next selection. Emptying the selector also
        // reaches OnPositionChanged, which returns before sending anything to the processor.
        _selector.PlayerPosition.Set(std::nullopt);
        for (PlayerDuelModel* side : {&_session.PlayerModel, &_session.OpponentModel}) {
            side->SelectedZone.Set(std::nullopt);
            side->SectorId.Set(std::nullopt);
        }
        _grid.KeeperPosition.Set(std::nullopt);
        _grid.StrikerPosition.Set(std::nullopt);
    }
}

void DuelZoneSelectorController::OnPositionChanged(std::optional<GridPosition> position) {
    // Stands before the check so that clearing the selector clears the session's zone as well.
    _session.PlayerModel.SelectedZone.Set(position);
    if (!position) return;
    // Accuracy is worked out just for a striking player, from the chosen cell and the striker of
    // the current round; for a keeper the last value stays.
    if (_session.PlayerModel.IsStriker())
        _selector.CurrentAccuracy.Set(static_cast<float>(HexagonGridUtils::GetShotAccuracy(
            *position, _session.PlayerModel.GetStriker(_session.CurrentRound.Value()))));
    _processor.SetActionSegment(_session.PlayerModel, HexagonGridUtils::GetIdFromPosition(*position));
    // The hint has done its work once a cell is chosen; the next Preparation brings it back.
    _selector.HintActive.Set(false);
}

GridPosition DuelZoneSelectorController::RandomOpenPosition() {
    // Any of the nine but a locked one: a locked cell cannot be chosen, not even for the player.
    return HexagonGridUtils::GetPositionFromId(DuelRules::RandomOpenCell(_session.LockedSegments.Value(), _random));
}

} // namespace qd
