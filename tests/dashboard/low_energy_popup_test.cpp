/*
 * Checks how the low energy popup leads on to the store or to a rewarded video. The fixture opens
 * the popup through the general popup model, and the tests then execute the commands of the
 * popup's own model. What the controller does is seen in the navigation, ads and popup models it
 * shares with the fixture.
 */
#include <gtest/gtest.h>

#include "dashboard/ads/low_energy_popup_controller.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/runtime/enum_names.h"
#include "services/ads/ads_model.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct LowEnergyPopup : testing::Test, Owner {
    LowEnergyPopup() {
        // The controller has to listen before the popup is requested, or it would miss the
        // request.
        controller.Initialize();
        popups.RequestPopup.Execute(GeneralPopupType::LowOnEnergy);
        popups.PopupType.Set(GeneralPopupType::LowOnEnergy);
        popups.Active.Set(true);
    }

    Simulation time;
    LowEnergyPopupModel model;
    GeneralPopupModel popups;
    AdsModel ads;
    DashboardNavigationModel navigation;
    LowEnergyPopupController controller{model, popups, ads, navigation};
};

TEST_F(LowEnergyPopup, OpensTheStoreBeforeItCloses) {
    ASSERT_TRUE(model.Active.Value());
    std::vector<std::string> seen;
    navigation.Navigate.Subscribe(*this, [&](DashboardNavigationTrigger trigger) {
        // The suffix is worked out while the trigger is being handled, so it tells whether both
        // models were still active at that moment.
        seen.push_back(ToString(trigger) + (model.Active.Value() && popups.Active.Value() ? " over the popup" : ""));
    });
    popups.Active.Subscribe(*this, [&](bool active) { seen.push_back(active ? "popup" : "no popup"); });
    model.GoToStoreRequested.Execute();
    // The first entry comes from the subscription itself, which hands over the current value at
    // once. The store is then opened before the popup is closed.
    EXPECT_EQ(seen, (std::vector<std::string>{"popup", "OpenStore over the popup", "no popup"}));
    EXPECT_FALSE(model.Active.Value());
}

TEST_F(LowEnergyPopup, AsksForTheEnergyVideoAndStaysOpenWhileItPlays) {
    std::vector<AdRequest> requests;
    ads.RequestAd.Subscribe(*this, [&](const AdRequest& request) { requests.push_back(request); });
    model.AdRequested.Execute();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].PlacementId, "ENERGY_REFILL");
    EXPECT_TRUE(std::holds_alternative<EnergyAdReward>(requests[0].AdReward));
    EXPECT_TRUE(model.Active.Value());
    // Closing the general popup by hand leaves this popup's model active once a video has been
    // asked for.
    popups.Active.Set(false);
    EXPECT_TRUE(model.Active.Value()) << "the reward ends the popup, not its model";
}

} // namespace
} // namespace qd
