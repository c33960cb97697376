/*
 * Checks what a guide controller does with each kind of request: a button click, a plain focus, a
 * narrator text and none at all. A test puts the request into the trigger model and initializes
 * the controller, then reads the focus and narrator models. Firing a model's signal that its
 * dismiss animation is complete plays the part of the view, after which the counters show what was
 * clicked, dismissed and followed up.
 */
#include <gmock/gmock.h>

#include "tutorial/guide/scene/guide_controller.h"

namespace qd {
namespace {

/// A guide scene's controller with what it was asked to do, what it clicked and how it asked to be dismissed.
struct GuideScene : testing::Test {
    GuideScene() {
        Target->ClickRequested.Subscribe(Watch, [this] { ++Clicks; });
        Guide.RequestGuideDismiss.Subscribe(Watch, [this](const Action& then) {
            // The follow-up runs only if the controller handed it over with the dismissal, so
            // `FollowUps` shows that it was passed on.
            ++Dismissals;
            if (then) then();
        });
    }

    void Start(GuideRequestPtr request) {
        // The request is in place before the controller is initialized, also when it is null.
        Guide.GuideRequested.Set(std::move(request));
        Controller.Initialize();
    }

    GuideTriggerModel Guide;
    FocusModel Focus;
    NarratorModel Narrator;
    // Built from the three models, so it must be declared after them.
    GuideController Controller{Guide, Focus, Narrator};
    GuideTargetPtr Target = std::make_shared<GuideTarget>();
    Owner Watch;
    int Clicks = 0;
    int Dismissals = 0;
    int FollowUps = 0;
    Action FollowUp = [this] { ++FollowUps; };
};

TEST_F(GuideScene, AButtonFocusBlocksTouchesAndClicksItsButtonOnceClosedThenRunsItsFollowUp) {
    const FocusAnimationProperties properties{
        .ShowFocusHole = true, .ClickActionAllowedDelayInSeconds = 2, .Scale = 1.1f};
    Start(std::make_shared<GuideRequest>(ButtonClick{{Target, properties}, FollowUp}));
    EXPECT_TRUE(Focus.Active.Value());
    EXPECT_TRUE(Focus.BlockInteraction.Value());
    EXPECT_TRUE(Focus.ShowFocusHole.Value());
    EXPECT_EQ(Focus.GuideTargetRectTransform.Value(), Target);
    EXPECT_EQ(Focus.ClickActionAllowedDelayInSeconds.Value(), 2);
    EXPECT_EQ(Focus.FocusScale.Value(), 1.1f);
    EXPECT_FALSE(Narrator.Active.Value());
    // Both counters only go up, so a sum of zero means that neither has moved.
    EXPECT_EQ(Clicks + Dismissals, 0) << "nothing happens before the focus has closed";

    Focus.DismissAnimationComplete.Execute();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Dismissals, 1);
    EXPECT_EQ(FollowUps, 1);
}

TEST_F(GuideScene, APlainFocusLeavesTheScreenUsableAndWaitsForItsPublisher) {
    Start(std::make_shared<GuideRequest>(ElementFocus{Target, {.ShowFocusHole = false, .Scale = 0}}));
    EXPECT_TRUE(Focus.Active.Value());
    EXPECT_FALSE(Focus.BlockInteraction.Value());
    EXPECT_FALSE(Focus.ShowFocusHole.Value());
    EXPECT_EQ(Focus.FocusScale.Value(), 0.f);
    // The same signal that clicks and dismisses for a button does neither here.
    Focus.DismissAnimationComplete.Execute();
    EXPECT_EQ(Clicks + Dismissals, 0);
}

TEST_F(GuideScene, TheNarratorSpeaksItsTextsAndIsDismissedWithItsFollowUp) {
    Start(std::make_shared<GuideRequest>(NarratorRequest{{"NarratorCardUpgradeA", "NarratorCardUpgradeB"}, FollowUp}));
    EXPECT_TRUE(Narrator.Active.Value());
    EXPECT_THAT(Narrator.Texts.Value(), testing::ElementsAre("NarratorCardUpgradeA", "NarratorCardUpgradeB"));
    EXPECT_FALSE(Focus.Active.Value());
    Narrator.DismissAnimationComplete.Execute();
    EXPECT_EQ(Dismissals, 1);
    EXPECT_EQ(FollowUps, 1);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(GuideScene, WithoutARequestTheSceneRemovesItselfAtOnce) {
    Start(nullptr);
    // The dismissal comes from `Initialize` itself; no animation signal was given.
    EXPECT_EQ(Dismissals, 1);
    EXPECT_EQ(FollowUps, 0);
    EXPECT_FALSE(Focus.Active.Value());
    EXPECT_FALSE(Narrator.Active.Value());
}

} // namespace
} // namespace qd
