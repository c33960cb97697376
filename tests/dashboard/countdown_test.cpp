/*
 * Checks a countdown label in a QML sheet: the text it shows, and how often it reports its end
 * through the sheet's finishes property. Tests set endTime relative to the current time and then
 * move the simulated time on.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "support/device_time.h"
#include "support/screen.h"

namespace qd {
namespace {

void InstallServices(Container& scene) {
    scene.Bind<DeviceTime, ITimeProvider>();
}

struct Countdown : testing::Test {
    QQuickItem& LoadSheet() {
        simulation.Await(engine.Scenes().Load("Services"));
        simulation.Await(engine.Scenes().Load("Sheet"));
        return screen.WaitFor("sheet");
    }

    Simulation simulation;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "Services", .Install = InstallServices},
                   {.Name = "Sheet", .Parents = {"Services"}, .View = TestView("dashboard/CountdownSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
    // Declared last, because LoadSheet uses the simulation, the engine and the screen, which must
    // exist by then.
    QQuickItem& sheet = LoadSheet();
};

TEST_F(Countdown, CountsToItsEndOnceAndThenKeepsTheLastTimeItShowed) {
    EXPECT_EQ(screen.TextOf("countdown"), "SOON");

    // After three of the 125.5 seconds 122.5 are left, shown as 2m 2s. The extra half second keeps
    // the reading away from the point where the text changes.
    sheet.setProperty("endTime", QVariant::fromValue<DateTime>(Time::UtcNow() + 2min + 5500ms));
    simulation.Run(3s);
    const std::string shown = screen.TextOf("countdown");
    EXPECT_EQ(shown, "2m 2s");
    simulation.Skip(1h);
    simulation.Step(3);
    EXPECT_EQ(screen.TextOf("countdown"), shown);
    EXPECT_EQ(sheet.property("finishes").toInt(), 1);
}

TEST_F(Countdown, AnEndAlreadyPastOrClearedLeavesTheLabelAsItWas) {

    sheet.setProperty("endTime", QVariant::fromValue<DateTime>(Time::UtcNow() - 1min));
    simulation.Step(3);
    EXPECT_EQ(screen.TextOf("countdown"), "SOON");
    // An end in the past still counts as one finish, though the label is not touched.
    EXPECT_EQ(sheet.property("finishes").toInt(), 1);

    sheet.setProperty("endTime", QVariant::fromValue<DateTime>(Time::UtcNow() + 45500ms));
    simulation.Step(2);
    EXPECT_EQ(screen.TextOf("countdown"), "45s");
    // Without an end the count stops: two more seconds neither change the label nor add a finish.
    sheet.setProperty("endTime", QVariant());
    simulation.Run(2s);
    EXPECT_EQ(screen.TextOf("countdown"), "45s");
    EXPECT_EQ(sheet.property("finishes").toInt(), 1);
}

} // namespace
} // namespace qd
