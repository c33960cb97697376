#include "match_view/score/score_presenters.h"

#include "match/session/match_kind.h"

namespace qd {

void DuelScorePanelPresenter::Initialize() {
    Bind(_matchState, _model->MatchState);
    Bind(_round, _model->CurrentRound);
}

void PlayerPanelPresenter::OnCreate() {
    if (_isPlayer.Value()) Bind(_name, _player->DisplayName.Select([this] { return _player->GetPlayerName(); }));
    else Bind(_name, Side().PlayerName);

    Bind(_score, Side().Score.Delay(MatchConstants::ShotResultDelay));
    Side()
        .ScoreHistory.Delay(MatchConstants::ShotResultDelay)
        .Subscribe(*this, [this](const std::vector<bool>& history) {
            _shownHistory = history;
            UpdateNodes();
        });
    CombineLatest(_session->CurrentRound, Side().PlayerRole, _roundCount)
        .Subscribe(*this, &PlayerPanelPresenter::UpdateNodes);
}

void PlayerPanelPresenter::UpdateNodes() {
    const int round = _session->CurrentRound.Value();
    const int shots = static_cast<int>(_shownHistory.size());
    const bool hasSuddenDeath = _roundCount.Value() == 0;
    const int nodeCount = hasSuddenDeath ? DuelRules::RegularRounds + 1 : _roundCount.Value();

    std::vector<Row> nodes;
    for (int node = 1; node <= nodeCount; ++node) {
        // The last node stands for whichever sudden-death round is being played.
        const int shot = hasSuddenDeath && node == nodeCount ? std::max(round, node) : node;
        const QString result = shot > shots ? "" : _shownHistory[shot - 1] ? "Goal" : "Save";
        nodes.push_back({QVariantMap{{"result", result}, {"current", Side().IsStriker() && shot == round}}});
    }
    _nodes.Set(std::move(nodes));
}

void TutorialScoreBarPresenter::Initialize() {
    Bind(_playerShoots, _model->PlayerRole.Select([](PlayerRole role) { return role == PlayerRole::Striker; }));
    Bind(_playerRounds, _model->PlayerShootingRoundsCount);
    Bind(_opponentRounds, _model->OpponentShootingRoundsCount);
}

} // namespace qd
