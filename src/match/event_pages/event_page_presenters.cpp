/*
 * Fills the connecting page's outputs from its model and the player's profile, and passes the
 * result page's closing on as a command. Name, avatar, fans and badge are copied once, while the
 * overall and the countdown follow the model.
 */
#include "match/event_pages/event_page_presenters.h"

#include "domain/teams/team_overall_state.h"
#include "foundation/text/formatting.h"
#include "foundation/text/localization.h"

namespace qd {

void EventConnectingPagePresenter::Initialize() {
    Bind(_overall, _model->PlayerTeamOverall);
    _overallBadge = TeamOverallStateOf(_playerModel->League.Value());
    _playerName = _playerModel->GetPlayerName();
    _avatarUrl = _playerModel->AvatarUrl.Value();
    _fans = _playerModel->Fans.Value();
    _canLeave = true;
    _model->IsConnecting.WhereTrue().Subscribe(*this, [this] { _canLeave = false; });
    _model->MatchStartTime.Subscribe(*this, &EventConnectingPagePresenter::OnMatchStartTime);
    // Switches on the time text alone, so this message can stand without a label above it.
    _model->WaitingForNextRound.WhereTrue().Subscribe(*this, [this] {
        _timeShown = true;
        _time = ToView<QString>(Localization::GetTranslation("WAITING FOR NEXT ROUND"));
    });
    EveryFrame(*this, [this] {
        if (_timerInitialized && _active.Value()) UpdateCountdown();
    });
}

void EventConnectingPagePresenter::OnMatchStartTime(const std::optional<DateTime>& start) {
    _timerInitialized = start.has_value();
    _labelShown = _timerInitialized;
    _timeShown = _timerInitialized;
}

void EventConnectingPagePresenter::UpdateCountdown() {
    // With the start 90 s ahead the time counts down from 90 s; at zero or below it goes blank and
    // the label changes.
    const Seconds remaining = _model->MatchStartTime.Value().value_or(DateTime()) - Time::UtcNow();
    if (remaining > Seconds::zero()) {
        _label = "WAITING FOR THE START";
        _time = ToView<QString>(TimeFormatting::CountDownFormat(remaining));
    } else {
        _label = "Match is starting";
        _time = "";
    }
}

void EventResultPagePresenter::Close() {
    // Set before the command, so the view already knows it is leaving while the handlers run.
    _leaving = true;
    _model->CloseCommand.Execute();
}

} // namespace qd
