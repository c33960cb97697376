#include "match_view/score/score_presenters.h"

#include <memory>

#include "match/hud/shot_clip_model.h"
#include "match/session/match_kind.h"

namespace qd {

void DuelScorePanelPresenter::Initialize() {
    Bind(_matchState, _model->MatchState);
    Bind(_round, _model->CurrentRound);
}

void PlayerPanelPresenter::OnCreate() {
    if (_isPlayer.Value()) Bind(_name, _player->DisplayName.Select([this] { return _player->GetPlayerName(); }));
    else Bind(_name, Side().PlayerName);

    FollowShownShots(Side().Score, [this](int score) { _score = score; });
    FollowShownShots(Side().ScoreHistory, [this](const std::vector<bool>& history) {
        _shownHistory = history;
        UpdateNodes();
    });
    CombineLatest(_session->CurrentRound, Side().PlayerRole, _roundCount)
        .Subscribe(*this, &PlayerPanelPresenter::UpdateNodes);
}

// A change waits for its shot to reach the goal on screen, counted from the start of the shot's clip. What the panel
// finds when it is made, and what it catches up with before the match is under way, belongs to no shot on screen and
// is shown at once: a rejoined duel showed 0 0 first.
template <class T, class Handler>
void PlayerPanelPresenter::FollowShownShots(const Property<T>& source, Handler handler) {
    const auto subscribed = std::make_shared<bool>(false);
    source.Subscribe(*this, [this, subscribed, handler](const T& value) {
        if (!*subscribed || _session->MatchState.Value() < MatchState::InProgress) handler(value);
        else AfterShotShown(*this, *_shotClip, [value, handler] { handler(value); });
    });
    *subscribed = true;
}

void PlayerPanelPresenter::UpdateNodes() {
    const int round = _session->CurrentRound.Value();
    const int shots = static_cast<int>(_shownHistory.size());
    const bool hasSuddenDeath = _roundCount.Value() == 0;
    const int nodeCount = hasSuddenDeath ? DuelRules::RegularRounds + 1 : _roundCount.Value();

    std::vector<Row> nodes;
    for (int node = 1; node <= nodeCount; ++node) {
        // The last node stands for whichever sudden-death round is being played: it shows that round's shot once the
        // history holds exactly as many, and is current only until then.
        const bool suddenDeath = hasSuddenDeath && node == nodeCount;
        const bool inSuddenDeath = round > DuelRules::RegularRounds;
        const bool shown = suddenDeath ? inSuddenDeath && shots == round : node <= shots;
        const QString result = !shown ? "" : _shownHistory[(suddenDeath ? shots : node) - 1] ? "Goal" : "Save";
        const bool current = suddenDeath ? inSuddenDeath && shots < round : node == round;
        nodes.push_back({QVariantMap{{"result", result}, {"current", Side().IsStriker() && current}}});
    }
    _nodes.Set(std::move(nodes));
}

void TutorialScoreBarPresenter::Initialize() {
    Bind(_playerShoots, _model->PlayerRole.Select([](PlayerRole role) { return role == PlayerRole::Striker; }));
    Bind(_playerRounds, _model->PlayerShootingRoundsCount);
    Bind(_opponentRounds, _model->OpponentShootingRoundsCount);
}

} // namespace qd
