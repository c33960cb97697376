#pragma once

#include "dashboard_pages/leaderboards/leaderboard_page_model.h"
#include "domain/player/player_model.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class LeaderboardPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// Each has `entry`, `own` and `reward`.
    QD_ROWS(rows)
    QD_OUTPUT(QString, filter)
    QD_OUTPUT(bool, filtersOffered)
    QD_OUTPUT(bool, loading)
    /// Why the list is empty: "noGroup", "signIn" or "noPlayers"; empty when it is not.
    QD_OUTPUT(QString, placeholder)
    /// A `DateTime`, once it is known.
    QD_OUTPUT(QVariant, nextReset)
    /// The pinned row, and its position from 0; negative without a score.
    QD_OUTPUT(QVariant, playerEntry)
    QD_OUTPUT(int, playerPosition)

public:
    Q_INVOKABLE void changeFilter(const QString& name);

Q_SIGNALS:
    /// The rows are a new list, to be shown from the top.
    void rowsLoaded();

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "Leaderboard"; }
    void Close() override { _model->CloseCommand.Execute(); }
    void Initialize() override;

    /// The placeholder at once; the rows five frames later.
    void LoadScroll(const std::vector<LeaderboardEntry>& entries);
    void LoadData(const std::vector<LeaderboardEntry>& entries, const std::vector<LeaderboardRewardViewData>& rewards);
    std::string Placeholder() const;
    void LoadPlayerScore(int position, int score);

    Inject<LeaderboardPageModel> _model{this};
    Inject<PlayerModel> _player{this};
};

} // namespace qd
