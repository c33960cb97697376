/*
 * Checks that an observer of eight screens reports one combined flag: true while at least one of
 * them is shown. The fixture holds the eight models, the observer built from them and a record of
 * the changes that the combined flag announced. The tests set the models' flags directly and
 * compare both the current value and the record.
 */
#include <gmock/gmock.h>

#include "dashboard/level_up/level_up_page_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/reveal/drop_reveal_model.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"
#include "dashboard_pages/reward_tickets/reward_dialog_models.h"
#include "foundation/widgets/general_popup_model.h"
#include "tutorial/guide/triggers/on_top_component_observer.h"

namespace qd {
namespace {

struct Screens : testing::Test {
    Screens() {
        Observer.Initialize();
        // Leaves out the value that a new subscriber is given at once, so `Seen` holds changes
        // only.
        Observer.OnTopComponentIsVisible.Skip(1).Subscribe(Watch, [this](bool covered) { Seen.push_back(covered); });
    }

    /// Each screen's flag, in the order in which they are combined, with the accessor that gives it.
    std::vector<std::pair<Property<bool>*, const Property<bool>*>> Flags() {
        // Both halves of a pair are addresses: the flag as its model holds it, to be set, and the
        // flag as the observer hands it out, to be compared.
        return {{&CardUpgrade.Active, &Observer.CardDetailIsVisible()},
                {&DropReveal.ViewIsVisible, &Observer.DropRevealIsVisible()},
                {&PurchaseComplete.PurchaseCompleteSceneVisible, &Observer.PurchaseCompleteIsVisible()},
                {&LevelUp.Active, &Observer.LevelUpIsVisible()},
                {&GeneralPopup.Active, &Observer.GeneralPopupIsVisible()},
                {&EventReward.Active, &Observer.EventRewardDialogIsVisible()},
                {&LeaderboardReward.Active, &Observer.LeaderboardRewardDialogIsVisible()},
                {&LeaderboardGroup.Active, &Observer.LeaderboardGroupDialogIsVisible()}};
    }

    CardUpgradeModel CardUpgrade;
    DropRevealModel DropReveal;
    PurchaseCompleteTriggerModel PurchaseComplete;
    LevelUpPageModel LevelUp;
    GeneralPopupModel GeneralPopup;
    EventRewardDialogModel EventReward;
    LeaderboardRewardDialogModel LeaderboardReward;
    LeaderboardGroupDialogModel LeaderboardGroup;
    // Built from the models above, so it must stay declared below them.
    OnTopComponentObserver Observer{CardUpgrade,  DropReveal,  PurchaseComplete,  LevelUp,
                                    GeneralPopup, EventReward, LeaderboardReward, LeaderboardGroup};
    Owner Watch;
    std::vector<bool> Seen;
};

TEST_F(Screens, EachOfTheEightCoversThePagesWhileItIsShown) {
    for (const auto& [flag, accessor] : Flags()) {
        // Compares addresses, so a copy that merely holds an equal value would not pass.
        EXPECT_EQ(flag, accessor) << "an accessor gives the watched flag itself";
        flag->Set(true);
        EXPECT_TRUE(Observer.OnTopComponentIsVisible.Value());
        flag->Set(false);
        EXPECT_FALSE(Observer.OnTopComponentIsVisible.Value());
    }
    // Eight flags, each announced once when shown and once when hidden, make 16.
    EXPECT_EQ(Seen.size(), 16u);
}

TEST_F(Screens, TwoShownAtOnceCoverUntilBothHaveGoneAndAFlickerIsToldInFull) {
    DropReveal.ViewIsVisible.Set(true);
    GeneralPopup.Active.Set(true);
    // The popup is still shown, so nothing is announced here, just as when it joined the first
    // screen.
    DropReveal.ViewIsVisible.Set(false);
    EXPECT_TRUE(Observer.OnTopComponentIsVisible.Value());
    GeneralPopup.Active.Set(false);
    LevelUp.Active.Set(true);
    // Set and cleared with nothing in between, yet both changes are told: they are the last two
    // entries of the record.
    LevelUp.Active.Set(false);
    EXPECT_THAT(Seen, testing::ElementsAre(true, false, true, false)) << "an equal value tells nobody";
}

} // namespace
} // namespace qd
