/*
 * Feeds the event's session into the widgets around the player's own shot. Initialize wires up
 * subscriptions, and the work then follows the round: Anticipation clears old choices and loads
 * cards, Preparation opens selection, ShotStats works out the chance and Shooting brings the
 * result. A pick travels from the selector through OnPositionChanged into the session's
 * SelectedZone, and from there to the grid. The controllers never call each other; they meet in
 * the session and the shared grid model.
 */
#include "match/event_hud/event_shot_controllers.h"

#include "domain/grid/hexagon_grid_model.h"
#include "foundation/logging/logger.h"
#include "match/session/match_kind.h"

namespace qd {

void EventCardsPanelController::Initialize() {
    _session.InitializedRoundState().Subscribe(*this, &EventCardsPanelController::OnRoundStateChanged);
    _session.CurrentRound.Subscribe(*this, &EventCardsPanelController::UpdatePlayerCard);
    _session.MatchState.Mirror(*this, _panel.MatchState);
    // Fills in the card once the session is ready, in case the round callbacks ran before there
    // was one to show.
    _session.IsInitialized.Subscribe(*this, [this](bool initialized) {
        _panel.IsInitialized.Set(initialized);
        if (initialized) UpdatePlayerCard();
    });
    _session.PlayerModel.Hype.Mirror(*this, _panel.PlayerStats.Hype);
    _session.PlayerModel.HypeCount.Mirror(*this, _panel.PlayerStats.HypeCount);
    // An empty keeper stays empty through transform, so the opponent's card is cleared instead of
    // showing an earlier one.
    _session.HostPlayerModel.Keeper.Subscribe(*this, [this](const std::optional<KeeperCardAttributes>& keeper) {
        _panel.OpponentStats.Card.Set(keeper.transform([](const auto& card) { return CardAttributes(card); }));
    });
}

void EventCardsPanelController::UpdatePlayerCard() {
    const PlayerEventModel& player = _session.PlayerModel;
    // Several callbacks lead here, possibly before the strikers are set; the panel then keeps the
    // card it has.
    if (player.Strikers.Value().empty()) return;
    const CardAttributes& card = player.GetCurrentCardAttributes(_session.CurrentRound.Value());
    Logging::GetLog("EventCardsPanelController").Info("Card attributes: {}", card.Id);
    _panel.PlayerStats.Card.Set(card);
}

void EventCardsPanelController::OnRoundStateChanged(RoundState state) {
    // Power is taken with the hype count of this moment and stays put for the rest of the round.
    // The state reaches the panel last, so whoever reacts to it there reads the new values.
    if (state == RoundState::Anticipation) {
        UpdatePlayerCard();
        _panel.PlayerStats.Power.Set(
            DuelRules::PowerWithHype(_session.Striker(), _session.PlayerModel.HypeCount.Value()));
        _panel.OpponentStats.Power.Set(_session.Keeper().Power);
    }
    _panel.RoundState.Set(state);
}

void EventZoneSelectorController::Initialize() {
    _session.MatchState.WhereEquals(MatchState::InProgress).First().Subscribe(*this, [this] {
        _selector.Active.Set(true);
    });
    _session.RoundState.Subscribe(*this, &EventZoneSelectorController::OnRoundStateChanged);
    _selector.PlayerPosition.Subscribe(*this, &EventZoneSelectorController::OnPositionChanged);
    _session.PlayerModel.PlayerRole.Mirror(*this, _selector.PlayerRole);
    _session.PlayerModel.PlayerRole.Mirror(*this, _grid.PlayerRole);
}

void EventZoneSelectorController::OnRoundStateChanged(RoundState state) {
    if (state == RoundState::Preparation) _selector.HintActive.Set(true);
    if (_session.MatchState.Value() != MatchState::InProgress) return;
    _selector.SelectionEnabled.Set(state == RoundState::Preparation);
    if (state == RoundState::Shooting) _selector.HintActive.Set(false);
    if (state == RoundState::Anticipation) ClearChoices();
}

// Wipes both sides' choices and the shot's result, which would otherwise carry over into the new
// round. The emptied PlayerPosition comes back through OnPositionChanged, which stores the empty
// zone and returns without sending a cell.
void EventZoneSelectorController::ClearChoices() {
    _selector.PlayerPosition.Set(std::nullopt);
    _session.PlayerModel.SelectedZone.Set(std::nullopt);
    _session.PlayerModel.SectorId.Set(std::nullopt);
    _session.PlayerModel.ShotResult.Set(std::nullopt);
    _session.HostPlayerModel.SectorId.Set(std::nullopt);
    _grid.KeeperPosition.Set(std::nullopt);
    _grid.StrikerPosition.Set(std::nullopt);
}

// Stores the zone first, empty or not, because the grid's marker follows SelectedZone. Only a real
// position is turned into a cell id and handed to the processor; picking again repeats this with
// the new cell.
void EventZoneSelectorController::OnPositionChanged(std::optional<GridPosition> position) {
    _session.PlayerModel.SelectedZone.Set(position);
    if (!position) return;
    if (_session.PlayerModel.IsStriker())
        _selector.CurrentAccuracy.Set(
            static_cast<float>(HexagonGridUtils::GetShotAccuracy(*position, _session.Striker())));
    const int cell = HexagonGridUtils::GetIdFromPosition(*position);
    _processor.SetActionSegment(_session.PlayerModel, cell);
    _selector.HintActive.Set(false);
    Logging::GetLog("EventZoneSelectorController").Debug("Set action segment for player {}", cell);
}

void EventHexagonGridController::Initialize() {
    _session.InitializedRoundState().Subscribe(*this, &EventHexagonGridController::OnRoundStateChanged);
    _session.PlayerModel.PlayerRole.Mirror(*this, _grid.PlayerRole);
    // The same property holds a shot's target or a keeper's place, so the role at the time of the
    // change decides which marker moves. An empty zone removes the marker but leaves the accuracy
    // as last shown.
    _session.PlayerModel.SelectedZone.Subscribe(*this, [this](std::optional<GridPosition> zone) {
        if (!_session.PlayerModel.IsStriker()) return _grid.KeeperPosition.Set(zone);
        _grid.StrikerPosition.Set(zone);
        if (zone) _grid.ShotAccuracy.Set(HexagonGridUtils::GetShotAccuracy(*zone, _session.Striker()));
    });
    // WhereTrue passes on filled values alone, so the cell can be dereferenced unchecked. Removing
    // the marker is therefore left to EventZoneSelectorController::ClearChoices.
    _session.HostPlayerModel.SectorId.WhereTrue().Subscribe(*this, [this](std::optional<int> cell) {
        if (!_session.HostPlayerModel.IsStriker()) _grid.KeeperPosition.Set(HexagonGridUtils::GetPositionFromId(*cell));
    });
    // The round state is an input so that the locks are gathered again on entering Anticipation,
    // even if neither list has changed.
    CombineLatest(_session.LockedSegments, _session.PlayerModel.LockedSegments, _session.RoundState)
        .Subscribe(*this, &EventHexagonGridController::ShowLocks);
}

void EventHexagonGridController::OnRoundStateChanged(RoundState state) {
    _grid.ShowOpponent.Set(state != RoundState::Anticipation && state != RoundState::Preparation);
    if (state == RoundState::Anticipation) {
        // A round without a shot must not leave its wait to the next one.
        _pendingContest.Release();
        _grid.StrikerAttributes.Set(_session.Striker());
        _grid.KeeperAttributes.Set(_session.Keeper());
        // Undoes the contest's result, which ShowChanceAgainstHost wrote over the keeper's own
        // power.
        _session.HostPlayerModel.Power.Set(_session.Keeper().Power);
    } else if (state == RoundState::ShotStats) {
        // Either sector may still be missing when ShotStats begins, so the chance waits for both,
        // in whichever order they come. First limits each wait to one calculation.
        CombineLatest(_session.PlayerModel.SectorId, _session.HostPlayerModel.SectorId)
            .Where([](auto striker, auto keeper) { return striker && keeper; })
            .First()
            .Subscribe(_pendingContest,
                       [this](auto striker, auto keeper) { ShowChanceAgainstHost(*striker, *keeper); });
    }
}

// Joins the session's locks and the player's own, keeping order and duplicates: {3, 7} and {7, 9}
// become {3, 7, 7, 9}. Changes outside Anticipation are not shown, so the grid's locks hold still
// while the round is played.
void EventHexagonGridController::ShowLocks() {
    if (_session.RoundState.Value() != RoundState::Anticipation) return;
    std::vector<int> locked = _session.LockedSegments.Value();
    std::ranges::copy(_session.PlayerModel.LockedSegments.Value(), std::back_inserter(locked));
    _grid.LockedSegments.Set(std::move(locked));
}

void EventHexagonGridController::ShowChanceAgainstHost(int strikerCell, int keeperCell) {
    const GridPosition target = HexagonGridUtils::GetPositionFromId(strikerCell);
    const DuelRules::ShotPowers powers =
        DuelRules::ResolveContest({_session.Striker().Power, _session.Keeper().Power}, target,
                                  HexagonGridUtils::GetPositionFromId(keeperCell), _session.Keeper().Reflexes);
    _session.PlayerModel.Power.Set(powers.Striker);
    _session.HostPlayerModel.Power.Set(powers.Keeper);
    if (powers.Striker + powers.Keeper == 0) {
        Logging::GetLog("EventHexagonGridController")
            .Error("Power max is 0! This should not happen! Player: {} Host: {}", powers.Striker, powers.Keeper);
    }
    _grid.ShotAccuracy.Set(
        DuelRules::ShotChance(powers, HexagonGridUtils::GetShotAccuracy(target, _session.Striker())));
}

// Active needs both a showing state and a stored result, so without a result no timer starts. Text
// that is already visible, as when Shooting passes into ShotReplay, is not scheduled again. Both
// delays count from this call: at 2 s and 5 s, the text would stay up for 3 s.
void EventShotResultTextController::OnRoundStateChanged(RoundState state) {
    const bool showing = state == RoundState::Shooting || state == RoundState::ShotReplay;
    if (!showing) _text.Visible.Set(false);
    _text.Active.Set(showing && _session.PlayerModel.ShotResult.Value());
    if (!_text.Active.Value() || _text.Visible.Value()) return;
    After(_timers, MatchConstants::ShotResultDelay, [this] { ShowResult(); });
    After(_timers, MatchConstants::ShootingPhaseDuration, [this] { _text.Visible.Set(false); });
}

void EventShotResultTextController::ShowResult() {
    const std::optional<ShotResultType> result = _session.PlayerModel.ShotResult.Value();
    if (result == ShotResultType::Goal || result == ShotResultType::Save) {
        // A goal favours a striker, a save a keeper. For a player in goal, Save gives false ==
        // false and keeps the hype; Goal gives true == false and shows 0.
        const bool favoursPlayer = (result == ShotResultType::Goal) == _session.PlayerModel.IsStriker();
        _text.CurrentHype = favoursPlayer ? _session.PlayerModel.Hype.Value() : 0;
        _text.HypeGained =
            favoursPlayer ? _session.PlayerModel.GetCurrentCardAttributes(_session.CurrentRound.Value()).Hype : 0;
    }
    const bool isStriker = _session.PlayerModel.IsStriker();
    _text.PlayerWonRound.Set(result == ShotResultType::Goal                                     ? isStriker
                             : result == ShotResultType::Save || result == ShotResultType::Miss ? !isStriker
                                                                                                : false);
    if (result) _text.ResultType.Set(*result);
    _text.Visible.Set(true);
}

void EventHypeEmitterController::Initialize() {
    _session.RoundState.Subscribe(*this, [this](RoundState state) {
        if (!_session.IsInitialized.Value()) return;
        _emitter.PlayerCard.Set(_session.Striker());
        if (state != RoundState::Shooting) _emitter.PlayerHype.Set(_session.PlayerModel.Hype.Value());
        else if (!std::exchange(_isEmitPending, true))
            After(*this, MatchConstants::ShotResultDelay, [this] { EmitHype(); });
    });
}

void EventHypeEmitterController::EmitHype() {
    // Cleared whatever the result, or no later shot could start the timer.
    _isEmitPending = false;
    if (_session.PlayerModel.ShotResult.Value() == ShotResultType::Goal)
        _emitter.EmitPlayerHype.Execute(_session.Striker().Hype);
}

void EventHypeIndicatorsController::Initialize() {
    _session.RoundState.Mirror(*this, _indicators.RoundState);
    _session.PlayerModel.HypeCount.Mirror(*this, _indicators.PlayerBonus);
}

} // namespace qd
