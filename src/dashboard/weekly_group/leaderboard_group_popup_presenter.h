#pragma once

#include "dashboard/home/home_page_model.h"
#include "dashboard/level_up/level_up_page_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/reveal/drop_reveal_model.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "foundation/presenters/ui_presenters.h"
#include "foundation/widgets/general_popup_model.h"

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
    void Close() override { _model->Active.Set(false); }
    void Initialize() override;
    /// Held back while another screen covers the dashboard or a new pack flies into its slot.
    bool ActiveCheck(bool modelActive) override { return modelActive && !_heldBack; }

    Inject<LeaderboardGroupDialogModel> _model{this};
    Inject<LevelUpPageModel> _levelUp{this};
    Inject<GeneralPopupModel> _generalPopup{this};
    Inject<DropRevealModel> _reveal{this};
    Inject<PurchaseCompleteTriggerModel> _purchaseComplete{this};
    Inject<HomePageModel> _home{this};
    bool _heldBack = false;
};

} // namespace qd
