/*
 * Plays duels through the client's screen, reading the session to know when a choice is due and
 * which cell wins. Start leads to matchmaking, PlayToResult picks a cell whenever the player has
 * none, and Leave returns to the dashboard.
 */
#include "journeys/support/duel_player.h"

#include <QQuickItem>

#include "domain/grid/hexagon_grid_presenter.h"

namespace qd {

void DuelPlayer::Start() {
    // The week's first online win is followed by the news of a weekly group.
    _world.Run(0.5s);
    if (_client.Shows("weeklyGroupPopup")) _client.Press("weeklyGroupPopup > close");
    _client.Press("homePage > play");
    _client.Press("playDuel");
    _client.WaitFor("matchmakingPage");
}

void DuelPlayer::WaitForState(RoundState state) {
    if (!_world.RunUntil([&] { return Session().RoundState.Value() == state; }, 60s))
        throw std::runtime_error("The duel did not reach " + ToString(state));
}

void DuelPlayer::PressCell(int cell) {
    _client.WaitFor("goalTouchArea");
    const QQuickItem& grid = _client.WaitFor("goalGrid");
    // The presenter gives a cell's place as fractions of the grid. A centre at 0.75 of a grid 200
    // wide is 0.25 from the middle, so the press lands 50 to the right.
    const QPointF offset =
        grid.property("presenter").value<HexagonGridPresenter*>()->visiblePartOf(cell).center() - QPointF(0.5, 0.5);
    _client.PressAt(_client.CentreOf(grid) + QPointF(offset.x() * grid.width(), offset.y() * grid.height()));
}

int DuelPlayer::CellThat(bool wins) {
    DuelSessionModel& session = Session();
    const bool strikes = session.PlayerModel.IsStriker();
    const GridPosition theirs = session.OpponentModel.SelectedZone.Value().value();
    // The same cell means a save, which a winning keeper and a losing striker both want. The
    // opponent must have chosen already, or value() above throws.
    if (wins != strikes) return HexagonGridUtils::GetIdFromPosition(theirs);
    // Otherwise seeks the first cell where the keeper's power is 0. The loop has no end of its
    // own, so such a cell must exist.
    for (int cell = 0;; ++cell) {
        const GridPosition ours = HexagonGridUtils::GetPositionFromId(cell);
        const auto powers = DuelRules::ResolveContest({1, 1}, strikes ? ours : theirs, strikes ? theirs : ours,
                                                      session.KeepingSide().GetKeeper().Reflexes);
        if (powers.Keeper == 0) return cell;
    }
}

int DuelPlayer::AnyOpenCell() {
    return DuelRules::RandomOpenCell(Session().LockedSegments.Value(), _client.Get<Random>());
}

// Returns how many pairs of label and percent were compared, so 0 tells the caller that no overlap
// was checked.
int DuelPlayer::CheckCellTexts(const std::string& picture) {
    const std::vector<QQuickItem*> goals = _client.FindAll("goalGrid");
    if (goals.empty()) return 0;
    const QRectF goal = _client.RectOf(*goals.front());
    const std::vector<QQuickItem*> labels = _client.FindAll("tooltip");
    for (const QQuickItem* label : labels)
        EXPECT_TRUE(goal.contains(_client.RectOf(*label))) << picture << ": a cell's label leaves the goal";
    int labelsBesidePercents = 0;
    for (const QQuickItem* percent : _client.FindAll("percent")) {
        // A text's rectangle is where its letters are drawn.
        const QRectF ink = _client.RectOf(*percent);
        EXPECT_TRUE(goal.contains(ink)) << picture << ": the percent leaves the goal";
        for (const QQuickItem* label : labels) {
            EXPECT_FALSE(_client.RectOf(*label).intersects(ink)) << picture << ": the percent is drawn over the label";
            ++labelsBesidePercents;
        }
    }
    return labelsBesidePercents;
}

void DuelPlayer::PlayToResult(const std::function<int()>& pickCell) {
    DuelSessionModel& session = Session();
    const auto isFinished = [&] { return session.MatchState.Value() == MatchState::Finished; };
    const auto mustChoose = [&] {
        return session.RoundState.Value() == RoundState::Preparation && !session.PlayerModel.SelectedZone.Value();
    };
    while (!isFinished()) {
        // The 60 seconds apply to each wait, not to the whole duel. The match may end during it,
        // hence the second check before pressing.
        if (!_world.RunUntil([&] { return isFinished() || mustChoose(); }, 60s))
            throw std::runtime_error("The duel stalled");
        if (mustChoose()) PressCell(pickCell());
    }
    _client.WaitFor("rewards");
}

void DuelPlayer::Leave() {
    _client.Press("resultPage > continue");
    _client.WaitForScene("Dashboard");
}

} // namespace qd
