/*
 * Declares the presenters that stand between the event standings models and QML. A presenter
 * injects its model, hands it to the base class through Model() and connects its outputs in
 * Initialize. Values flow from the model to QML through the outputs and rows; clicks on the
 * buttons come back through the invokable methods, which execute the model's commands.
 */
#pragma once

#include "foundation/presenters/ui_presenters.h"
#include "match/event_standings/event_standings_models.h"

namespace qd {

class EventRewardsButtonPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, points)
    QD_OUTPUT(int, coins)
    /// Towards the next tier.
    QD_OUTPUT(qreal, fill)

public:
    Q_INVOKABLE void openRewards();

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;

    Inject<EventRewardsButtonModel> _model{this};
};

// The position is bound unchanged, so an unranked player reaches QML as 0 here, whereas the
// dialog's row carries -1.
class EventLeaderboardButtonPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, position)

public:
    Q_INVOKABLE void openLeaderboard();

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override { Bind(_position, _model->CurrentPosition); }

    Inject<EventLeaderboardButtonModel> _model{this};
};

class EventRewardsDialogPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    /// {points, coins, reached}, the highest first; only the highest tier reached is marked.
    QD_ROWS(tiers)
    QD_OUTPUT(QString, progress)
    QD_OUTPUT(qreal, fill)

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;
    // Gets the latest of both values whenever either changes, and rebuilds the whole list.
    void UpdateRewards(const std::vector<EventReward>& tiers, const std::optional<EventReward>& reached);

    Inject<EventRewardsDialogModel> _model{this};
};

class EventLeaderboardsDialogPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    /// These two hold {entry, position, score, own}.
    QD_ROWS(leaders)
    QD_OUTPUT(QVariantMap, player)

Q_SIGNALS:
    // Tells QML that the leader rows have been replaced, which happens some frames after LoadData
    // is called.
    void reloaded();

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;
    void LoadData(const std::vector<LeaderboardEntry>& entries);
    // Needs the model for the player's id, to tell which entry is the player's; OwnRowOf needs
    // nothing from it and is static.
    QVariantMap RowOf(const LeaderboardEntry& entry, int index) const;
    static QVariantMap OwnRowOf(const LeaderboardEntry& entry, int index);

    Inject<EventLeaderboardsDialogModel> _model{this};
};

} // namespace qd
