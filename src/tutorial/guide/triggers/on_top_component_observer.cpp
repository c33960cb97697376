/*
 * Folds the visibility of eight dashboard screens into OnTopComponentIsVisible and lets a
 * coroutine wait until that flag has stayed false. Initialize has to run before the wait means
 * anything, because it makes the subscription that feeds the flag. The accessors hand out the
 * models' own properties, so changes reach the subscription directly.
 */
#include "tutorial/guide/triggers/on_top_component_observer.h"

#include "dashboard/level_up/level_up_page_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/reveal/drop_reveal_model.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"
#include "dashboard_pages/reward_tickets/reward_dialog_models.h"
#include "foundation/widgets/general_popup_model.h"

namespace qd {

void OnTopComponentObserver::Initialize() {
    CombineLatest(CardDetailIsVisible(), DropRevealIsVisible(), PurchaseCompleteIsVisible(), LevelUpIsVisible(),
                  GeneralPopupIsVisible(), EventRewardDialogIsVisible(), LeaderboardRewardDialogIsVisible(),
                  LeaderboardGroupDialogIsVisible())
        .Subscribe(*this, [this](const auto& screens) {
            // One visible screen is enough: closing a popup over an open level-up page leaves the
            // flag true.
            OnTopComponentIsVisible.Set(std::apply([](auto... visible) { return (visible || ...); }, screens));
        });
}

Task<> OnTopComponentObserver::WaitForClearScreen() {
    // Debounce stands before Where so that a screen which opens again restarts the three seconds.
    // If a popup closes at 0 s and another screen is up from 2 s to 5 s, the wait ends at 8 s;
    // filtering first would end it at 3 s, while covered.
    if (OnTopComponentIsVisible.Value())
        co_await OnTopComponentIsVisible.Debounce(3s).Where([](bool covered) { return !covered; }).Wait(*this);
}

const Property<bool>& OnTopComponentObserver::CardDetailIsVisible() const {
    return _cardUpgrade.Active;
}

const Property<bool>& OnTopComponentObserver::DropRevealIsVisible() const {
    return _dropReveal.ViewIsVisible;
}

const Property<bool>& OnTopComponentObserver::PurchaseCompleteIsVisible() const {
    return _purchaseComplete.PurchaseCompleteSceneVisible;
}

const Property<bool>& OnTopComponentObserver::LevelUpIsVisible() const {
    return _levelUp.Active;
}

const Property<bool>& OnTopComponentObserver::GeneralPopupIsVisible() const {
    return _generalPopup.Active;
}

const Property<bool>& OnTopComponentObserver::EventRewardDialogIsVisible() const {
    return _eventReward.Active;
}

const Property<bool>& OnTopComponentObserver::LeaderboardRewardDialogIsVisible() const {
    return _leaderboardReward.Active;
}

const Property<bool>& OnTopComponentObserver::LeaderboardGroupDialogIsVisible() const {
    return _leaderboardGroup.Active;
}

} // namespace qd
