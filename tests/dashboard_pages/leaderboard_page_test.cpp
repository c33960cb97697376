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

} // namespace
} // namespace qd
