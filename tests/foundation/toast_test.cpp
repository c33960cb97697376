#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "foundation/toasts/toast_message_service.h"
#include "foundation/toasts/unopened_link_toasts.h"
#include "platform/engine/application.h"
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
    simulation.Run(10s);
}

TEST(Toasts, ALinkThatNoBrowserTookIsShownAndCopied) {
    Simulation simulation;
    Engine engine(simulation.Folder("profile"), 1,
                  {{.Name = "Toasts",
                    .Install =
                        [](Container& scene) {
                            scene.Bind<ToastMessageService>();
                            scene.Bind<UnopenedLinkToasts>();
                        },
                    .View = "Foundation/ToastList"}});
    Screen screen(simulation, engine.Root().Resolve<Stage>());
    simulation.Await(engine.Scenes().Load("Toasts"));

    engine.Root().Resolve<Application>().UrlNotOpened.Execute("https://quendrel.example/terms-and-conditions");
    screen.Save("toast_link_not_opened");
    EXPECT_EQ(screen.TextOf("toast"),
              "No browser opened here. The address is copied: https://quendrel.example/terms-and-conditions");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://quendrel.example/terms-and-conditions");
    simulation.Run(2.3s);
    EXPECT_TRUE(screen.ShowsText("terms-and-conditions")) << "Saved half a second in";
    screen.WaitUntilGone("toast", 0.5s);
}

} // namespace
} // namespace qd
