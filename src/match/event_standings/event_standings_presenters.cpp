/*
 * Turns the event standings models into the values that QML shows, and passes clicks on the two
 * buttons back to the models as commands. The work in each Initialize is to set up bindings once;
 * after that a change in a model drives the outputs by itself. Rewards and leaderboard rows share
 * FormatScore, so points look alike in both.
 */
#include "match/event_standings/event_standings_presenters.h"

#include "foundation/text/text_icons.h"

namespace qd {

namespace {

QString FormatScore(int points) {
    return QString::number(points) + QuendrelTextIcons::GlintPoints;
}

// The cast keeps the fraction: 30 of 120 gives 0.25, where int division would give 0. Nothing caps
// the result, so 150 of 120 gives 1.25.
qreal FillOf(int points, int nextTierPoints) {
    return nextTierPoints > 0 ? qreal(points) / nextTierPoints : 0;
}

} // namespace

void EventRewardsButtonPresenter::openRewards() {
    Handle([this] { _model->OpenRewards.Execute(); });
}

void EventRewardsButtonPresenter::Initialize() {
    Bind(_points, _model->Points.Select(FormatScore));
    Bind(_coins, _model->RewardCoins);
    Bind(_fill, CombineLatest(_model->Points, _model->PointsMax).Select(FillOf));
}

void EventLeaderboardButtonPresenter::openLeaderboard() {
    Handle([this] { _model->OpenLeaderboard.Execute(); });
}

void EventRewardsDialogPresenter::Initialize() {
    CombineLatest(_model->PlayerPoints, _model->NextRewardPoints).Subscribe(*this, [this](int points, int next) {
        _progress = fmt::format("{}/{}", points, next);
        // With no next tier the division is skipped and the bar keeps its last fill, while the
        // text above still changes.
        if (next > 0) _fill = qreal(points) / next;
    });
    CombineLatest(_model->EventRewards, _model->HighestRewardReached)
        .Subscribe(*this, &EventRewardsDialogPresenter::UpdateRewards);
}

void EventRewardsDialogPresenter::UpdateRewards(const std::vector<EventReward>& tiers,
                                                const std::optional<EventReward>& reached) {
    std::vector<Row> rows;
    for (const EventReward& tier : tiers) {
        // Tiers are matched by their points. Without a reached tier the test stops at the empty
        // optional, and no row is marked.
        rows.push_back({QVariantMap{{"points", FormatScore(tier.Points)},
                                    {"coins", tier.Reward},
                                    {"reached", reached && reached->Points == tier.Points}}});
    }
    _tiers.Set(std::move(rows));
}

void EventLeaderboardsDialogPresenter::Initialize() {
    // The debounce waits for 50 ms without a change, so properties set one after another end in a
    // single row. While the name is empty the row stays as it was.
    CombineLatest(_model->PlayerPosition, _model->PlayerAvatar, _model->PlayerPoints, _model->PlayerName)
        .Debounce(50ms)
        .Subscribe(*this, [this](int position, const std::string& avatar, int points, const std::string& name) {
            // Position 0, not ranked yet, makes the row's place -1, which it shows as "-".
            if (!name.empty()) _player = OwnRowOf({{}, position - 1, name, avatar, points}, position - 1);
        });
    // Active takes part, so opening the dialog loads the rows, and so does a new leaderboard while
    // it is open. Changes that come while it is closed wait for the next opening.
    CombineLatest(_model->Active, _model->Leaderboard).Subscribe(*this, [this](bool open, const auto& entries) {
        if (open) LoadData(entries);
    });
}

// The entries are captured by value, since the reference may no longer be valid when the frames
// have passed.
void EventLeaderboardsDialogPresenter::LoadData(const std::vector<LeaderboardEntry>& entries) {
    // Once the dialog has been laid out, five frames on.
    AfterFrames(*this, 5, [this, entries] {
        std::vector<Row> rows;
        for (int index = 0; index < std::ssize(entries); ++index) rows.push_back({RowOf(entries[index], index)});
        _leaders.Set(std::move(rows));
        // Raised after the rows are set, so a listener finds the new ones.
        Q_EMIT reloaded();
    });
}

// Starts from the player's own row and then corrects the mark by comparing ids. The player's id is
// read as the row is built, so a later change of it does not touch rows already made.
QVariantMap EventLeaderboardsDialogPresenter::RowOf(const LeaderboardEntry& entry, int index) const {
    QVariantMap row = OwnRowOf(entry, index);
    row["own"] = entry.Id == _model->PlayerId.Value();
    return row;
}

// The place goes out under "index" and counts from 0: position 3 arrives here as 2.
QVariantMap EventLeaderboardsDialogPresenter::OwnRowOf(const LeaderboardEntry& entry, int index) {
    return {{"entry", QVariant::fromValue(entry)},
            {"index", index},
            {"score", FormatScore(entry.MetricValue)},
            {"own", true}};
}

} // namespace qd
