/*
 * Feeds the round's result banner and the action timer from their models. The banner copies its
 * values as the model changes, while the timer's ring is recomputed every late frame, because
 * CurrentTime is read as a plain number and not subscribed to.
 */
#include "match_view/hud/hud_presenters.h"

namespace qd {

namespace {
constexpr float TickingSeconds = 11.4f;
} // namespace

void ShotResultTextPresenter::OnCreate() {
    _model->Active.Subscribe(*this, [this](bool active) {
        _active = active;
        if (!active) _shown = false;
    });
    _model->Visible.Subscribe(*this, [this](bool visible) {
        if (visible) _playerWon = _model->PlayerWonRound.Value();
        _shown = visible;
    });
    Bind(_result, _model->ResultType.Where([](ShotResultType result) { return result != ShotResultType::None; }));
}

void ActionTimerPresenter::Initialize() {
    // A move of the timer must repeat the check, since each presenter shows only while the model
    // names its own position.
    _model->TimerPosition.Subscribe(*this, [this] { ToggleVisibility(ActiveCheck(_model->Active.Value())); });
    Bind(_label, _model->TimerLabel);
    _model->SoundEnabled.WhereTrue().Subscribe(
        *this, [this] { Q_EMIT soundRequested(TickingSeconds - _model->TimerDuration); });
    EveryLateFrame(*this, [this] { UpdateRing(); });
}

bool ActionTimerPresenter::ActiveCheck(bool modelActive) {
    return modelActive && ToView<QString>(_model->TimerPosition.Value()) == _position.Value();
}

// With 3.2 s left of 8, fill is 0.4 and seconds is 4. Requiring a positive duration also keeps the
// division from dividing by zero.
void ActionTimerPresenter::UpdateRing() {
    const bool isRunning = _model->Active.Value() && _model->CurrentTime > 0 && _model->TimerDuration > 0;
    _fill = isRunning ? _model->CurrentTime / _model->TimerDuration : 0;
    _seconds = isRunning ? std::ceil(_model->CurrentTime) : 0;
}

} // namespace qd
