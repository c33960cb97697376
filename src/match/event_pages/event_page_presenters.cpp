#include "match/event_pages/event_page_presenters.h"

#include "domain/teams/team_overall_state.h"
#include "foundation/text/formatting.h"

namespace qd {

void EventConnectingPagePresenter::Initialize() {
    _playerName = _playerModel->GetPlayerName();
    _avatarUrl = _playerModel->AvatarUrl.Value();
    _fans = _playerModel->Fans.Value();
    _overallBadge = TeamOverallStateOf(_playerModel->League.Value());
    Bind(_overall, _model->PlayerTeamOverall);
    Bind(_hostName, _session->Host.PlayerName);
    Bind(_hostAvatarUrl, _session->Host.PlayerAvatar);
    Bind(_playerCount, _session->PlayerCount);
    UpdateStatus();
    EveryFrame(*this, [this] {
        if (_active.Value()) UpdateStatus();
    });
}

void EventConnectingPagePresenter::UpdateStatus() {
    const std::optional<DateTime> start = _model->MatchStartTime.Value();
    const bool isCounting = start && *start > Time::UtcNow();
    _countdown = isCounting ? TimeFormatting::CountDownFormat(*start - Time::UtcNow()) : "";
    if (start) _status = isCounting ? "WAITING FOR THE START" : "Match is starting";
    else _status = _model->WaitingForNextRound.Value() ? "WAITING FOR NEXT ROUND" : "";
}

void EventResultPagePresenter::Close() {
    _leaving = true;
    _model->CloseCommand.Execute();
}

} // namespace qd
