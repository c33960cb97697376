/*
 * Carries out the steps that play the duel. Each Initialize registers a handler for one step kind.
 * Instant steps complete when the handler returns, waiting ones when a later callback calls
 * Complete. That call starts the next step before it returns, so a callback must finish its own
 * clean-up first.
 */
#include "tutorial/match/steps/duel_step_processors.h"

#include <cmath>

#include "match/hud/widget_models.h"
#include "match/session/duel_session_model.h"
#include "match/session/match_kind.h"
#include "platform/runtime/random.h"
#include "tutorial/match/widgets/tutorial_widget_models.h"

namespace qd {
namespace {

void Choose(PlayerDuelModel& side, int cell, IActionSegmentProcessor& segments) {
    side.SelectedZone.Set(HexagonGridUtils::GetPositionFromId(cell));
    segments.SetActionSegment(side, cell);
}

// Band 0 is the centre itself, 1 a distance strictly between 0.5 and 1.5, and any other number,
// negative ones included, everything beyond 1.5. An offset of (0.6, 0.8) gives a distance of 1.0,
// so it is in band 1.
bool IsInBand(float distance, int band) {
    if (band == 0) return distance < 0.1f;
    return band == 1 ? distance > 0.5f && distance < 1.5f : distance > 1.5f;
}

std::vector<int> CellsAround(int centreCell, int band) {
    const GridPosition centre = HexagonGridUtils::GetPositionFromId(centreCell);
    std::vector<int> cells;
    for (int cell = 0; cell < HexagonGridUtils::CellCount; ++cell) {
        const GridPosition position = HexagonGridUtils::GetPositionFromId(cell);
        if (IsInBand(std::hypot(position.X - centre.X, position.Y - centre.Y), band)) cells.push_back(cell);
    }
    return cells;
}

} // namespace

void DelayProcessor::Initialize() {
    OnWaitingStep<DelayStep>(
        [this](const DelayStep& step) { After(*this, Seconds(step.Seconds), [this] { Complete(); }); });
}

void SetStateProcessor::Initialize() {
    OnInstantStep<SetStateStep>([this](const SetStateStep& step) { _session.RoundState.Set(step.State); });
}

void WaitForActionProcessor::Initialize() {
    OnWaitingStep<WaitForActionStep>([this](const WaitForActionStep& step) {
        // The player can choose only in preparation: in another state the step would wait for good.
        _session.RoundState.Set(RoundState::Preparation);
        _cellListener.Release();
        // The lambda copies the wanted cells, as the step may be gone by the time the player
        // chooses.
        _session.PlayerModel.SectorId.Subscribe(
            _cellListener, [this, wanted = step.SectorsIds](std::optional<int> cell) { OnCellChosen(wanted, cell); });
    });
}

void WaitForActionProcessor::OnCellChosen(const std::vector<int>& wanted, std::optional<int> cell) {
    // With {3, 4} wanted, cell 7 is ignored and listening goes on, while cell 4 completes the
    // step.
    if (!cell || (!wanted.empty() && std::ranges::count(wanted, *cell) == 0)) return;
    // Must precede Complete: a following step of this kind subscribes through the same owner
    // inside that call, and a later release would cut off its listener.
    _cellListener.Release();
    Complete();
}

void OpponentActionProcessor::Initialize() {
    OnInstantStep<OpponentActionStep>(
        [this](const OpponentActionStep& step) { Choose(_session.OpponentModel, step.SectorId, _segments); });
}

void OpponentReactionProcessor::Initialize() {
    OnInstantStep<OpponentReactionStep>([this](const OpponentReactionStep& step) {
        const std::optional<int> playerCell = _session.PlayerModel.SectorId.Value();
        // The step still completes, with the opponent's choice left as it was.
        if (!playerCell) return;
        const std::vector<int> cells = CellsAround(*playerCell, step.DistanceFromPlayer);
        if (!cells.empty()) Choose(_session.OpponentModel, _random.Pick(cells), _segments);
    });
}

void TimerProcessor::Initialize() {
    OnWaitingStep<TimerStep>([this](const TimerStep& step) { Run(step.Seconds); });
}

void TimerProcessor::Run(float seconds) {
    _timer.Active.Set(true);
    _timer.CurrentTime = _timer.TimerDuration = seconds;
    _run.Release();
    After(_run, Seconds(seconds), [this] {
        // Switched off before Complete, because a timer step that follows sets it to true inside
        // that call.
        _timer.Active.Set(false);
        Complete();
    });
}

} // namespace qd
