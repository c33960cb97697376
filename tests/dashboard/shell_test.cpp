/*
 * Holds two separate checks of the dashboard. One walks through navigation triggers and compares
 * the current page and the loaded scenes after each stage; the other checks the order in which
 * purchased items are listed.
 */
#include <gtest/gtest.h>

#include "dashboard/navigation/dashboard_navigation_controller.h"
#include "dashboard/purchases/purchase_content.h"
#include "platform/engine/engine.h"
#include "support/simulation.h"

namespace qd {
namespace {

TEST(DashboardNavigation, PageScenesLastWhileTheyShow) {
    using enum DashboardNavigationTrigger;
    using Path = DashboardNavigationPath;
    Simulation time;
    Engine engine(time.Folder("profile"), 1, {{"Leaderboard"}, {"Campaign"}});
    DashboardNavigationModel model;
    DashboardNavigationController controller(model, engine.Scenes());
    controller.Initialize();

    // The walk uses one model, so each row starts on the page where the last one ended.
    // OpenCampaign leads from Leaderboard to Campaign but is ignored on Store, and OpenPlay is
    // ignored on Campaign yet works after ReturnToHome.
    const std::vector<std::pair<std::vector<DashboardNavigationTrigger>, Path>> walk{
        {{ReturnToHome, OpenLeague}, Path::Home},
        {{OpenCampaign}, Path::Campaign},
        {{OpenPlay}, Path::Campaign},
        // The second trigger comes while the scene loads.
        {{OpenLeaderboard, OpenStore}, Path::Leaderboard},
        {{OpenCampaign}, Path::Campaign},
        {{OpenStore}, Path::Store},
        {{OpenCampaign}, Path::Store},
        {{ReturnToHome, OpenPlay}, Path::Play},
    };
    for (const auto& [triggers, expected] : walk) {
        for (const auto trigger : triggers) model.Navigate.Execute(trigger);
        // Gives the scenes time to load and unload before they are checked.
        time.Step(5);
        EXPECT_EQ(model.CurrentPath.Value(), expected);
        EXPECT_EQ(engine.Scenes().IsLoaded("Campaign"), expected == Path::Campaign);
        EXPECT_EQ(engine.Scenes().IsLoaded("Leaderboard"), expected == Path::Leaderboard);
    }
}

TEST(PurchaseContent, CardsComeFirstAndEqualKindsKeepTheirOrder) {
    using enum PurchasedItem::Type;
    // The card moves to the front and the pack passes the coins, while 500 coins stay ahead of 100
    // as they were given.
    const PurchaseContent content({{GlintCoins, 500}, {GameCard, 3, 12}, {StandardPack, 2}, {GlintCoins, 100}});
    EXPECT_EQ(content.Items,
              (std::vector<PurchasedItem>{{GameCard, 3, 12}, {StandardPack, 2}, {GlintCoins, 500}, {GlintCoins, 100}}));
}

} // namespace
} // namespace qd
