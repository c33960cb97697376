/*
 * Connects the weekly group popup to its model, through which the player's choice reaches
 * LeaderboardGroupDialogController.
 */
#pragma once

#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class LeaderboardGroupPopupPresenter : public qd::UIPopupPresenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void openLeaderboard() {
        Handle([&] { _model->OpenLeaderboard.Execute(); });
    }

private:
    UIWidgetModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "LeaderboardGroupDialog"; }
    // Unless the news is held back at that moment, the controller takes this change as the player
    // having seen it.
    void Close() override { _model->Active.Set(false); }

    Inject<LeaderboardGroupDialogModel> _model{this};
};

} // namespace qd
