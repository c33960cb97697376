#include <QQuickItem>
#include <gtest/gtest.h>

#include "domain/config/campaign_config.h"
#include "domain/player/player_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences_repository.h"
#include "support/screen.h"

namespace qd {
namespace {

void InstallServices(Container& scene) {
    scene.Bind<DeviceKeyValuePreferencesRepository, IPreferencesRepository>();
    scene.Bind<GamePreferencesRepository>();
    scene.Bind<PlayerModel>();
    scene.Bind<CampaignConfig>();
}

/// Tiers at 0, 100, 300, 600 and 1000 fans; the bar last showed 150 or 120.
class FansBar : public testing::Test {
protected:
    FansBar() {
        simulation.Await(engine.Scenes().Load("Services"));
        engine.Scenes().ContextOf("Services").Resolve<CampaignConfig>().Tiers = {
            {1, 0}, {2, 100}, {3, 300}, {4, 600}, {5, 1000}};
    }
    void Open(int lastSeen, int fans) {
        engine.Scenes().ContextOf("Services").Resolve<GamePreferencesRepository>().CachedFansValue.Set(lastSeen);
        Fans().Set(fans);
        simulation.Await(engine.Scenes().Load("Sheet"));
        screen.WaitFor("fansBar");
    }
    Property<int>& Fans() { return engine.Scenes().ContextOf("Services").Resolve<PlayerModel>().Fans; }
    int Shown() { return std::stoi(screen.TextOf("fansBar > fans")); }
    double Fill() { return screen.WaitFor("fansBar > fill").property("value").toDouble(); }

    Simulation simulation;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "Services", .Install = InstallServices},
                   {.Name = "Sheet", .Parents = {"Services"}, .View = TestView("dashboard_pages/FansBarSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(FansBar, ASecondRiseWithinTheTierLetsTheFirstCountBeginAndBothCountFromTheValueLastSeen) {
    Open(120, 200);
    simulation.Run(0.5s);
    Fans().Set(250);
    EXPECT_EQ(Shown(), 120);
    simulation.Run(0.75s);
    EXPECT_GT(Shown(), 120);
    EXPECT_LT(Shown(), 200);
    // The second count stops the first, which shows its end, and begins again from 120.
    simulation.Run(0.3s);
    EXPECT_LT(Shown(), 200);
    // The second fill goes on past the first one's end, towards its own.
    simulation.Run(0.6s);
    EXPECT_GT(Fill(), 0.55);
    simulation.Run(0.6s);
    EXPECT_EQ(Shown(), 250);
    EXPECT_NEAR(Fill(), 0.75, 1e-4);
}

TEST_F(FansBar, ASecondRiseIntoANewTierFirstShowsWhereTheRunningCountEnds) {
    Open(150, 350);
    simulation.Run(2s);
    EXPECT_GT(Shown(), 300);
    Fans().Set(700);
    EXPECT_EQ(Shown(), 350);
    simulation.Run(1.4s);
    // From the value last seen towards its tier's end.
    EXPECT_GT(Shown(), 150);
    EXPECT_LT(Shown(), 300);
    simulation.Run(1.6s);
    EXPECT_EQ(Shown(), 700);
    EXPECT_NEAR(Fill(), 0.25, 1e-4);
}

TEST_F(FansBar, FansThatRiseNoMoreOrLessFarEndWhatAnEarlierRiseStarted) {
    struct Case {
        int First;
        int Then;
        double Fill;
    };
    for (const Case& c : {Case{350, 120, 0.1}, Case{350, 200, 0.5}, Case{200, 100, 0.0}}) {
        Open(150, c.First);
        simulation.Run(0.5s);
        Fans().Set(c.Then);
        simulation.Run(4s);
        EXPECT_EQ(Shown(), c.Then) << c.First;
        EXPECT_NEAR(Fill(), c.Fill, 1e-4) << c.First;
        simulation.Await(engine.Scenes().Unload("Sheet"));
    }
}

} // namespace
} // namespace qd
