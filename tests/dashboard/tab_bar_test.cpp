/*
 * Checks what a press on a dashboard tab leads to: a navigation trigger, a toast, or nothing. The
 * tests execute the tab bar model's request command; the fixture collects the triggers the
 * controller sends and reads toasts from the toast service. Pages without a tab must be refused
 * with an exception.
 */
#include <gtest/gtest.h>

#include "dashboard/navigation/dashboard_pages_config.h"
#include "dashboard/tabs/tab_bar_controller.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/runtime/enum_names.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct TabBar : testing::Test, Owner {
    TabBar() {
        // A message that names no term is shown as the term itself.
        time.AllowError(R"(Translation for term "no/such/term")");
        controller.Initialize();
        navigation.Navigate.Subscribe(*this, [this](DashboardNavigationTrigger trigger) { sent.push_back(trigger); });
    }

    // Copies the texts of the toasts held at this moment, in the order of the service's list.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const ToastMessagePtr& toast : toasts.Toasts().Items()) texts.push_back(toast->Message.Value());
        return texts;
    }

    Simulation time;
    TabBarModel model;
    DashboardNavigationModel navigation;
    ToastMessageService toasts;
    DashboardPagesConfig pages;
    TabBarController controller{model, navigation, toasts, pages};
    std::vector<DashboardNavigationTrigger> sent;
};

TEST_F(TabBar, AGatedTabOpensItsPageOnlyWhenEnabledAndElseToastsItsMessage) {
    using enum DashboardNavigationTrigger;
    using Path = DashboardNavigationPath;
    struct Case {
        Path page;
        DashboardPageSetting setting;
        std::vector<DashboardNavigationTrigger> sent;
        std::vector<std::string> toasts;
    };
    // Enable alone decides whether a gated page opens: League opens without Show, and Leaderboard
    // stays shut with it. A refused press toasts the message, or does nothing if that is empty.
    // Home, MyCards and Store open even with a default setting, since they are not gated.
    const std::vector<Case> cases{
        {Path::Home, {}, {ReturnToHome}, {}},
        {Path::MyCards, {}, {OpenMyCards}, {}},
        {Path::Store, {}, {OpenStore}, {}},
        {Path::Leaderboard, {.Show = true, .Enable = true, .Message = "pages/closed"}, {OpenLeaderboard}, {}},
        {Path::Leaderboard, {.Show = true, .Enable = false, .Message = "no/such/term"}, {}, {"no/such/term"}},
        {Path::Leaderboard, {.Show = true, .Enable = false}, {}, {}},
        {Path::League, {.Enable = true}, {OpenLeague}, {}},
        {Path::League, {.Show = true, .Message = "no/such/term"}, {}, {"no/such/term"}},
        {Path::League, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.page));
        // Both gated pages get the row's setting, so the same line serves whichever of them the
        // row presses.
        pages.Leaderboard = pages.League = c.setting;
        sent.clear();
        // Toasts from earlier rows stay in the list, so only those added after this count are
        // compared. The triggers are simply cleared.
        const size_t before = Toasts().size();
        model.ChangeOfNavigationPathRequested.Execute(c.page);
        EXPECT_EQ(sent, c.sent);
        const std::vector<std::string> all = Toasts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()), c.toasts);
    }
}

TEST_F(TabBar, APageWithoutATabIsRejected) {
    for (const auto page :
         {DashboardNavigationPath::Profile, DashboardNavigationPath::Campaign, DashboardNavigationPath::Play}) {
        // Caught by hand because the text is checked as well as the type, which EXPECT_THROW would
        // not do. Without the failure above, a request that throws nothing would pass unnoticed.
        try {
            model.ChangeOfNavigationPathRequested.Execute(page);
            ADD_FAILURE() << ToString(page) << " was not rejected";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "path");
        }
    }
    // The refusal must come before a trigger is sent.
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace qd
