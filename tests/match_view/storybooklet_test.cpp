/*
 * Exercises the component catalogue on its own, from defining entries and reading their properties
 * to choosing and updating them. The callbacks log their calls into one list, which makes both
 * their order and the state of the shared properties visible.
 */
#include <gmock/gmock.h>

#include "match_view/storybooklet/storybooklet_ui.h"

namespace qd {
namespace {

using testing::ElementsAre;

TEST(Storybooklet, AKeyDefinedTwiceOrAPropertyMissingIsAMistakeOfTheSetUp) {
    StorybookletUI catalogue;
    catalogue.DefineComponent("Player panel", {}, {}, {}, {}, {}, 1, false);
    // The second definition differs in its last number and is still refused, so the key alone
    // decides.
    EXPECT_THAT([&] { catalogue.DefineComponent("Player panel", {}, {}, {}, {}, {}, 0, false); },
                testing::ThrowsMessage<std::logic_error>("Component 'Player panel' already defined"));

    EditableProperties props{{"Fans", 12364}};
    EXPECT_EQ(DrawDefaultValue(props, "Fans"), 12364);
    EXPECT_THAT([&] { DrawDefaultValue(props, "Coins"); },
                testing::ThrowsMessage<std::logic_error>("Property key 'Coins not found'"));
    // The first lookup stores 100 under the missing key, so the later default of 5 is ignored.
    EXPECT_EQ(GetValueOrDefault(props, "Coins", 100), 100);
    EXPECT_EQ(GetValueOrDefault(props, "Coins", 5), 100) << "the default was kept";
}

TEST(Storybooklet, ChoosingAnEntryEndsTheOneUnderViewAndStartsItAfresh) {
    StorybookletUI catalogue;
    std::vector<std::string> steps;
    // A callback logs how many properties it finds before adding its own, so the number counts the
    // callbacks that ran since the values were emptied.
    const auto step = [&](std::string name) {
        return [&steps, name](EditableProperties& props) {
            steps.push_back(name + " " + std::to_string(props.size()));
            props[name] = true;
        };
    };
    catalogue.DefineComponent("A", step("reset A"), {}, step("update A"), step("activate A"), step("deactivate A"), 1,
                              true);
    catalogue.DefineComponent("B", step("reset B"), {}, {}, step("activate B"), {}, 0, false);
    EXPECT_THAT(steps, ElementsAre("reset A 0", "reset B 0")) << "once each, as they are defined";
    catalogue.Update();
    EXPECT_EQ(steps.size(), 2u) << "none is under view";

    steps.clear();
    catalogue.Choose("A");
    catalogue.Update();
    EXPECT_THAT(steps, ElementsAre("reset A 0", "activate A 1", "update A 2")) << "its values were emptied first";
    EXPECT_EQ(catalogue.ScreenMask(), 1);
    EXPECT_TRUE(catalogue.IsFullScreenPropertiesPanel());

    steps.clear();
    // Choose does the whole change itself, without an Update. A's deactivation still sees the
    // three values left by reset, activate and update, and B then starts from none.
    catalogue.Choose("B");
    EXPECT_THAT(steps, ElementsAre("deactivate A 3", "reset B 0", "activate B 1"));
    EXPECT_EQ(catalogue.CurrentComponentKey(), "B");
    EXPECT_EQ(catalogue.ScreenMask(), 0);
    EXPECT_FALSE(catalogue.IsFullScreenPropertiesPanel());
}

} // namespace
} // namespace qd
