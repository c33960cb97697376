#include <gtest/gtest.h>

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard_pages/leaderboards/leaderboard_page_controller.h"
#include "domain/config/leaderboards_config.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "support/simulation.h"

namespace qd {
namespace {

TEST(LeaderboardPage, PinsThePlaceOfTheBoardChosenDuringALoadThatChangesNoFigure) {
    struct Case {
        LeaderboardFilter Filter;
        int Place;
        int Score;
    };
    for (const auto& [filter, place, score] :
         {Case{LeaderboardFilter::Global, 40, 220}, Case{LeaderboardFilter::Friends, 2, 220},
          Case{LeaderboardFilter::Group, 4, 190}}) {
        Simulation time;
        LeaderboardsModel boards;
        boards.PlayerGroupWeeklyRank.Set(4);
        boards.PlayerGroupWeeklyScore.Set(190);
        boards.PlayerGlobalWeeklyRank.Set(40);
        boards.PlayerGlobalWeeklyScore.Set(220);
        boards.PlayerFriendsRank.Set(2);
        boards.PlayerFriendsScore.Set(220);
        LeaderboardPageModel page;
        DashboardNavigationModel navigation;
        const LeaderboardsConfig config;
        LeaderboardPageController controller{page, navigation, config, boards};
        controller.Initialize();
        time.Run(1s);
        ASSERT_TRUE(page.IsLoading.Value());
        ASSERT_EQ(page.PlayerPosition.Value(), 4);

        page.Filter.Set(filter);
        // The boards come back as they were: no place or score changes.
        boards.LeaderboardRefreshed.Execute();
        time.Run(1s);
        EXPECT_EQ(page.PlayerPosition.Value(), place) << ToString(filter);
        EXPECT_EQ(page.PlayerScore.Value(), score) << ToString(filter);
    }
}

TEST(LeaderboardPage, AFilterChosenDuringALoadShowsItsBoardAsItStands) {
    Simulation time;
    LeaderboardsModel boards;
    boards.GroupWeeklyLeaderboard.Set({{"a", 0, "Group first"}});
    boards.GlobalWeeklyLeaderboard.Set({{"b", 0, "Global first"}, {"c", 1, "Global second"}});
    LeaderboardPageModel page;
    DashboardNavigationModel navigation;
    const LeaderboardsConfig config;
    LeaderboardPageController controller{page, navigation, config, boards};
    controller.Initialize();
    ASSERT_TRUE(page.IsLoading.Value());
    EXPECT_EQ(page.LeaderboardEntries.Value().size(), 1u);

    page.Filter.Set(LeaderboardFilter::Global);
    EXPECT_EQ(page.LeaderboardEntries.Value().size(), 2u);
    boards.GroupWeeklyLeaderboard.Set({});
    EXPECT_EQ(page.LeaderboardEntries.Value().size(), 2u) << "only the shown board is followed";
}

} // namespace
} // namespace qd
