#include "tutorial/guide/triggers/on_top_component_observer.h"

#include "dashboard/level_up/level_up_page_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/reveal/drop_reveal_model.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"
#include "dashboard_pages/reward_tickets/reward_dialog_models.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/runtime/container.h"

namespace qd {

void OnTopComponentObserver::Initialize() {
    CombineLatest(_dashboard.Resolve<CardUpgradeModel>().Active, _dashboard.Resolve<DropRevealModel>().ViewIsVisible,
                  _dashboard.Resolve<PurchaseCompleteTriggerModel>().PurchaseCompleteSceneVisible,
                  _dashboard.Resolve<LevelUpPageModel>().Active, _dashboard.Resolve<GeneralPopupModel>().Active,
                  _dashboard.Resolve<EventRewardDialogModel>().Active,
                  _dashboard.Resolve<LeaderboardRewardDialogModel>().Active,
                  _dashboard.Resolve<LeaderboardGroupDialogModel>().Active)
        .Subscribe(*this, [this](const auto& screens) {
            OnTopComponentIsVisible.Set(std::apply([](auto... visible) { return (visible || ...); }, screens));
        });
}

Task<> OnTopComponentObserver::WaitForClearScreen() {
    if (OnTopComponentIsVisible.Value())
        co_await OnTopComponentIsVisible.Debounce(3s).Where([](bool covered) { return !covered; }).Wait(*this);
}

} // namespace qd
