/*
 * Shows toasts in a scene of their own and checks that each is separate: equal texts stay two
 * toasts, each leaves when its own time is up, and one can be killed by itself. The service holds
 * the list, and the screen shows what the view makes of it.
 */
#include <gtest/gtest.h>

#include "foundation/toasts/toast_message_service.h"
#include "platform/engine/engine.h"
#include "support/screen.h"

namespace qd {
namespace {

TEST(Toasts, EachLivesOnItsOwn) {
    Simulation simulation;
    Engine engine(simulation.Folder("profile"), 1,
                  {{.Name = "Toasts",
                    .Install = [](Container& scene) { scene.Bind<ToastMessageService>(); },
                    .View = "Foundation/ToastList"}});
    Screen screen(simulation, engine.Root().Resolve<Stage>());
    simulation.Await(engine.Scenes().Load("Toasts"));
    auto& toasts = engine.Scenes().ContextOf("Toasts").Resolve<ToastMessageService>();

    toasts.ShowNew("Brief");
    toasts.ShowNew("Brief");
    // A duration of 0 sets no end: this toast stays until it is killed.
    const auto lasting = toasts.ShowNew("Lasting", 0);
    screen.Save("toasts", 2.9s);
    EXPECT_EQ(screen.FindAll("Brief").size(), 2u) << "The same message twice is never merged";
    screen.WaitUntilGone("Brief", 0.5s);
    simulation.Run(5s);
    EXPECT_EQ(toasts.Toasts().Items(), std::vector{lasting});

    lasting->Kill.Execute();
    EXPECT_FALSE(screen.Shows("Lasting"));
    toasts.ShowNew("Outlived by its timer");
    simulation.Await(engine.Scenes().Unload("Toasts"));
    // Runs well past the last toast's time, whose end must do no harm now that its scene is gone.
    simulation.Run(10s);
}

} // namespace
} // namespace qd
