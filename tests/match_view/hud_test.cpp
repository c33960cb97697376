#include <gtest/gtest.h>

#include "match/hud/widget_models.h"
#include "platform/engine/engine.h"
#include "platform/runtime/container.h"
#include "support/screen.h"

namespace qd {
namespace {

void InstallHudSheet(Container& scene) {
    scene.Bind<ShotResultTextModel>();
}

class Hud : public testing::Test {
protected:
    Hud() { simulation.Await(engine.Scenes().Load("Sheet")); }

    ShotResultTextModel& Texts() { return engine.Scenes().ContextOf("Sheet").Resolve<ShotResultTextModel>(); }

    Simulation simulation;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "Sheet", .Install = InstallHudSheet, .View = TestView("match_view/HudSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(Hud, TheResultBannerIsChosenWhenItComesUpAndWaitsForTheNextResultAfterBeingHidden) {
    ShotResultTextModel& texts = Texts();
    texts.Active.Set(true);
    texts.ResultType.Set(ShotResultType::Goal);
    texts.PlayerWonRound.Set(true);
    texts.Visible.Set(true);
    simulation.Run(0.5s);
    EXPECT_TRUE(screen.Shows("shotResult > YOU SCORED A"));
    texts.PlayerWonRound.Set(false);
    EXPECT_TRUE(screen.Shows("shotResult > YOU SCORED A")) << "the banner shown stays";

    texts.Active.Set(false);
    EXPECT_FALSE(screen.Shows("shotResult"));
    texts.Active.Set(true);
    EXPECT_FALSE(screen.Shows("shotResult")) << "until the next result comes up";
    texts.Visible.Set(false);
    texts.Visible.Set(true);
    simulation.Run(0.5s);
    EXPECT_TRUE(screen.Shows("shotResult > FOR OPPONENT"));
}

} // namespace
} // namespace qd
