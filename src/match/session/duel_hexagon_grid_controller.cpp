/*
 * Copies the state of a duel into the grid model and works out the shot's chance from the two
 * chosen cells. Each side's cell is passed on as it changes, while cards and locked segments are
 * copied when the round state changes. At ShotStats the controller waits until both cells are
 * known, then writes the contested powers back to the session and the final chance to the grid.
 */
#include "match/session/duel_hexagon_grid_controller.h"

namespace qd {

void DuelHexagonGridController::Initialize() {
    _session.RoundState.Subscribe(*this, &DuelHexagonGridController::OnRoundStateChanged);
    _session.PlayerModel.PlayerRole.Mirror(*this, _grid.PlayerRole);
    // The lambdas keep pointers to the session's own members, so the session must outlive these
    // subscriptions.
    for (const PlayerDuelModel* side : {&_session.PlayerModel, &_session.OpponentModel})
        side->SelectedZone.Subscribe(*this, [this, side] { ShowZone(*side); });
}

void DuelHexagonGridController::OnRoundStateChanged(RoundState state) {
    // The opponent's pick stays hidden through these two states.
    _grid.ShowOpponent.Set(state != RoundState::Anticipation && state != RoundState::Preparation);
    if (state == RoundState::Anticipation) {
        // Roles, round and cards must be in place before Anticipation is announced, as both
        // getters throw for a side without cards.
        _grid.StrikerAttributes.Set(_session.StrikingSide().GetStriker(_session.CurrentRound.Value()));
        _grid.KeeperAttributes.Set(_session.KeepingSide().GetKeeper());
    }
    if (state == RoundState::ShotStats) {
        // First lets the contest run once per wait. ResolveContest overwrites the powers that it
        // reads, so a second run would start from contested values.
        CombineLatest(_session.PlayerModel.SelectedZone, _session.OpponentModel.SelectedZone)
            .Where([](const auto& player, const auto& opponent) { return player && opponent; })
            .First()
            .Subscribe(_pendingContest, [this] { ResolveContest(); });
    }
    _grid.LockedSegments.Set(_session.LockedSegments.Value());
}

void DuelHexagonGridController::ShowZone(const PlayerDuelModel& side) {
    const std::optional<GridPosition> zone = side.SelectedZone.Value();
    (side.IsStriker() ? _grid.StrikerPosition : _grid.KeeperPosition).Set(zone);
    if (side.IsStriker() && zone) _grid.ShotAccuracy.Set(AccuracyAt(*zone));
}

// Needs both cells chosen, since it dereferences them unchecked.
void DuelHexagonGridController::ResolveContest() {
    PlayerDuelModel& striker = _session.StrikingSide();
    PlayerDuelModel& keeper = _session.KeepingSide();
    const GridPosition target = *striker.SelectedZone.Value();
    const DuelRules::ShotPowers powers =
        DuelRules::ResolveContest(_session.Powers(), target, *keeper.SelectedZone.Value(), keeper.GetKeeper().Reflexes);
    striker.Power.Set(powers.Striker);
    keeper.Power.Set(powers.Keeper);
    _grid.ShotAccuracy.Set(DuelRules::ShotChance(powers, AccuracyAt(target)));
}

int DuelHexagonGridController::AccuracyAt(GridPosition position) const {
    return HexagonGridUtils::GetShotAccuracy(position,
                                             _session.StrikingSide().GetStriker(_session.CurrentRound.Value()));
}

} // namespace qd
