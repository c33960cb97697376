/*
 * Checks two parts of the match interface that depend on the order in which their models change:
 * the banner with a shot's result, and the sounds of the match page. Each fixture loads a scene of
 * its own named Sheet, and the tests set model values, advance simulated time and read the view
 * back. The banner is read as text on the screen, the sounds as a growing log that the sheet keeps
 * in a property.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "foundation/presenters/close_button_model.h"
#include "match/hud/shot_clip_model.h"
#include "match/hud/widget_models.h"
#include "match/pages/page_models.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen_sleep.h"
#include "platform/runtime/container.h"
#include "support/mock_analytics.h"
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
    // The result and the winner are set before Visible rises, because the banner picks its text at
    // that moment.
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
    // Visible stayed true while Active went off and on, so it has to fall and rise again before a
    // banner is chosen. By then PlayerWonRound is false, hence the other text.
    texts.Visible.Set(false);
    texts.Visible.Set(true);
    simulation.Run(0.5s);
    EXPECT_TRUE(screen.Shows("shotResult > FOR OPPONENT"));
}

void InstallMatchPageSheet(Container& scene) {
    // Static, so that the reference handed to the container stays valid after this function
    // returns. The tests of one run share it, and NiceMock keeps calls without expectations quiet.
    static testing::NiceMock<MockAnalytics> analytics;
    scene.BindInstance<IAnalytics>(analytics);
    scene.Bind<CloseButtonModel>();
    scene.Bind<ScreenSleep>();
    scene.Bind<MatchPageModel>();
    scene.Bind<ShotClipModel>();
}

class MatchPageSounds : public testing::Test {
protected:
    MatchPageSounds() {
        simulation.Await(engine.Scenes().Load("Sheet"));
        Page().CurrentRound.Set(1);
        Page().ShotResult.Set(ShotResultType::Goal);
    }

    MatchPageModel& Page() { return engine.Scenes().ContextOf("Sheet").Resolve<MatchPageModel>(); }
    ShotClipModel& Clip() { return engine.Scenes().ContextOf("Sheet").Resolve<ShotClipModel>(); }
    // The log holds each sound's name followed by a space and is not cleared between checks, so
    // the expected strings grow.
    std::string Heard() { return screen.FindAll("sheet").front()->property("heard").toString().toStdString(); }

    Simulation simulation;
    Engine engine{
        simulation.Folder("profile"),
        1,
        {{.Name = "Sheet", .Install = InstallMatchPageSheet, .View = TestView("match_view/MatchPageSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(MatchPageSounds, TheKickAndTheCrowdKeepToTheShotsClip) {
    Page().RoundState.Set(RoundState::Shooting);
    EXPECT_EQ(Heard(), "kick ") << "without a clip to wait for, as the shooting starts";
    simulation.Run(2.1s);
    EXPECT_EQ(Heard(), "kick goal ");

    // Leaving Shooting and coming back makes the second shot a new change of state. IsAwaited has
    // to be set before that, or the kick would sound at once as in the first shot.
    Page().RoundState.Set(RoundState::ShotStats);
    Clip().IsAwaited.Set(true);
    Page().RoundState.Set(RoundState::Shooting);
    // Longer than the 2.1 s the first shot needed for its crowd, so neither sound runs ahead of
    // the clip.
    simulation.Run(4s);
    EXPECT_EQ(Heard(), "kick goal ") << "the clip is still on its way";
    Clip().IsAwaited.Set(false);
    EXPECT_EQ(Heard(), "kick goal kick ");
    // The crowd is timed from the kick: silent at 1.9 s, heard by 2.1 s.
    simulation.Run(1.9s);
    EXPECT_EQ(Heard(), "kick goal kick ");
    simulation.Run(0.2s);
    EXPECT_EQ(Heard(), "kick goal kick goal ");
}

} // namespace
} // namespace qd
