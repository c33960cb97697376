/*
 * Turns the page model's entries and rewards into rows for QML, and the player's own place into a
 * pinned entry. New entries set the placeholder at once and the rows a few frames later; the
 * pinned entry is rebuilt when the place, score, name, picture or language changes.
 */
#include "dashboard_pages/leaderboards/leaderboard_page_presenter.h"

#include "platform/engine/translations.h"

namespace qd {

void LeaderboardPagePresenter::Initialize() {
    Bind(_filter, _model->Filter);
    Bind(_filtersOffered, _model->FriendsLeaderboardEnabled);
    Bind(_loading, _model->IsLoading);
    Bind(_nextReset, _model->NextReset.Present());
    _model->LeaderboardEntries.Subscribe(*this, &LeaderboardPagePresenter::LoadScroll);
    // A guest's name is said in the player's language.
    CombineLatest(_model->PlayerPosition, _model->PlayerScore, _player->DisplayName, _player->AvatarUrl,
                  Translations::Language())
        .Subscribe(*this, [this] { LoadPlayerScore(_model->PlayerPosition.Value(), _model->PlayerScore.Value()); });
}

void LeaderboardPagePresenter::changeFilter(const QString& name) {
    // The name must be spelled like an enumerator, such as Friends, since the parsed result is
    // unwrapped unchecked.
    Handle([&] { _model->Filter.Set(ParseEnum<LeaderboardFilter>(name.toStdString()).value()); });
}

void LeaderboardPagePresenter::LoadScroll(const std::vector<LeaderboardEntry>& entries) {
    // The lambda carries copies of the entries and rewards as they are now, not as they are five
    // frames later.
    AfterFrames(*this, 5,
                [this, entries, rewards = _model->LeaderboardRewards.Value()] { LoadData(entries, rewards); });
    _placeholder = Placeholder();
}

void LeaderboardPagePresenter::LoadData(const std::vector<LeaderboardEntry>& entries,
                                        const std::vector<LeaderboardRewardViewData>& rewards) {
    std::vector<Row> rows;
    for (const LeaderboardEntry& entry : entries) {
        // Positions count from 0 and reward places from 1: the entry at position 0 looks up place
        // 1.
        const auto reward = FindLeaderboardReward(rewards, entry.Position + 1);
        rows.push_back({QVariantMap{{"entry", QVariant::fromValue(entry)},
                                    {"own", entry.Id == _player->PlayerId.Value()},
                                    {"reward", QString::fromStdString(reward ? reward->ImageAddress : "")}}});
    }
    _rows.Set(std::move(rows));
    Q_EMIT rowsLoaded();
}

std::string LeaderboardPagePresenter::Placeholder() const {
    if (!_model->LeaderboardEntries.Value().empty()) return {};
    const LeaderboardFilter shown = _model->Filter.Value();
    if (shown == LeaderboardFilter::Group) return "noGroup";
    return _player->FacebookLoggedIn.Value() ? "noPlayers" : "signIn";
}

void LeaderboardPagePresenter::LoadPlayerScore(int position, int score) {
    // An unranked player can be stored with rank 0 and score 0, which would read as first place.
    // The score tells them apart: rank 0 with score 0 gives -1, with score 40 it stays 0.
    const LeaderboardEntry entry{_player->PlayerId.Value(), score > 0 ? position : -1, _player->GetPlayerName(),
                                 _player->AvatarUrl.Value(), score};
    _playerEntry = entry;
    _playerPosition = entry.Position;
}

} // namespace qd
