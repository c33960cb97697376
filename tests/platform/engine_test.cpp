/*
 * Drives a whole Engine under simulated time: scenes are loaded and unloaded, a sheet of controls
 * is operated through a Screen, and rich text and tinted art are checked directly. Scene calls
 * return tasks that Simulation::Await runs to their end. The scene tests count living Tenant
 * objects, which shows whether a scene that failed, ended or was overtaken left something behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/art_provider.h"
#include "platform/engine/engine.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/translations.h"
#include "platform/runtime/timers.h"
#include "support/screen.h"

namespace qd {
namespace {

// Counts itself in when built and out when destroyed. The counter comes by reference from the root
// container, so it has to be declared before the engine in order to outlive it.
struct Tenant {
    explicit Tenant(int& count) : Count(++count) {}
    ~Tenant() { --Count; }
    int& Count;
};

TEST(Scenes, ChildrenEndWithTheirParentAndAnOvertakenLoadLeavesNothing) {
    Simulation simulation;
    int tenants = 0;
    const auto install = [](Container& scene) { scene.Bind<Tenant>(); };
    // Hud names two parents, of which only Match is defined here; one loaded parent is enough for
    // it to load. Broken has a view that does not exist.
    Engine engine(simulation.Folder("profile"), 1,
                  {{.Name = "Match", .Install = install},
                   {.Name = "Hud", .Parents = {"Other", "Match"}, .Install = install},
                   {.Name = "Broken", .Install = install, .View = "Platform/Missing"}});
    engine.Root().BindInstance(tenants);
    SceneManager& scenes = engine.Scenes();

    EXPECT_TRUE(simulation.Await(scenes.Load("Match")));
    EXPECT_TRUE(simulation.Await(scenes.Load("Hud")));
    EXPECT_EQ(tenants, 2);
    // Only Match is asked to end, yet the count drops from 2 to 0 because Hud goes with it.
    simulation.Await(scenes.Unload("Match"));
    EXPECT_EQ(tenants, 0);

    // Without a loaded parent the load answers false; it does not throw.
    EXPECT_FALSE(simulation.Await(scenes.Load("Hud")));
    // A match left while its screen is on its way leaves neither behind, whichever of the two resumes first.
    EXPECT_TRUE(simulation.Await(scenes.Load("Match")));
    const auto screenFirst = scenes.Load("Hud");
    simulation.Await(scenes.Unload("Match"));
    // The load itself may answer true if it finished before the unload, but then Hud must be gone
    // by now. Either way nothing is left.
    EXPECT_FALSE(simulation.Await(screenFirst) && scenes.IsLoaded("Hud"));
    EXPECT_EQ(tenants, 0);
    EXPECT_TRUE(simulation.Await(scenes.Load("Match")));
    // The opposite order: the parent is already leaving when its child is asked for, so the load
    // is refused.
    const auto leftFirst = scenes.Unload("Match");
    EXPECT_FALSE(simulation.Await(scenes.Load("Hud")));
    simulation.Await(leftFirst);
    EXPECT_EQ(tenants, 0);

    const auto overtaken = scenes.Load("Match");
    // Ending a scene that is still loading makes the earlier load answer false.
    scenes.Unload("Match");
    EXPECT_FALSE(simulation.Await(overtaken));
    // A missing view throws to whoever awaits the load, and the Tenant installed for that scene
    // must be gone as well.
    EXPECT_THROW(simulation.Await(scenes.Load("Broken")), std::runtime_error);
    EXPECT_EQ(tenants, 0);
}

TEST(Scenes, ALoadTakesNoFrameYetNeverOvertakesAnUnloadAskedBeforeIt) {
    Simulation simulation;
    int tenants = 0;
    const auto install = [](Container& scene) { scene.Bind<Tenant>(); };
    Engine engine(simulation.Folder("profile"), 1,
                  {{.Name = "Guide", .Install = install}, {.Name = "Page", .Install = install}});
    engine.Root().BindInstance(tenants);
    SceneManager& scenes = engine.Scenes();

    // Elapsed time moves with the frames, so an equal value afterwards means that the load
    // finished within the current one.
    const Seconds start = Time::Elapsed();
    EXPECT_TRUE(simulation.Await(scenes.Load("Guide")));
    EXPECT_EQ(Time::Elapsed(), start);
    EXPECT_EQ(tenants, 1);

    // Ended and asked for again in one turn, the scene is loaded afresh, rather than found loaded and then ended.
    const auto ended = scenes.Unload("Guide");
    const auto again = scenes.Load("Guide");
    // Asked for while the unload is waiting, this load also lines up behind it, and is done by the
    // time the reload of Guide is.
    const auto other = scenes.Load("Page");
    EXPECT_TRUE(simulation.Await(again));
    EXPECT_TRUE(ended.IsDone() && other.IsDone());
    EXPECT_TRUE(scenes.IsLoaded("Guide") && scenes.IsLoaded("Page"));
    EXPECT_EQ(tenants, 2);

    // With no unload waiting, a load is done before the next frame again.
    simulation.Await(scenes.Unload("Page"));
    const Seconds later = Time::Elapsed();
    EXPECT_TRUE(simulation.Await(scenes.Load("Page")));
    EXPECT_EQ(Time::Elapsed(), later);
    EXPECT_EQ(tenants, 2);
}

// The last constructor argument lists scenes by name. An undefined name is refused at
// construction, whereas a defined scene with a bad view lets the engine start and throws only when
// that scene is loaded.
TEST(Scenes, FirstViewsMustBeKnownAndABrokenOneFailsOnlyAtItsLoad) {
    Simulation simulation;
    const std::vector<SceneDefinition> scenes = {{.Name = "Kit", .View = TestView("platform/KitSheet.qml")},
                                                 {.Name = "Broken", .View = "Platform/Missing"}};
    EXPECT_THROW(Engine(simulation.Folder("unknown"), 1, scenes, {"Kit", "Nowhere"}), std::logic_error);

    Engine engine(simulation.Folder("profile"), 1, scenes, {"Broken", "Kit"});
    SceneManager& manager = engine.Scenes();
    EXPECT_THROW(simulation.Await(manager.Load("Broken")), std::runtime_error);
    EXPECT_FALSE(manager.IsLoaded("Broken"));
    // The failure of Broken, which stands earlier in the list, must not spoil Kit.
    EXPECT_TRUE(simulation.Await(manager.Load("Kit")));
}

TEST(Kit, ButtonsTextsAndListsBehave) {
    Simulation simulation;
    Engine engine(simulation.Folder("profile"), 1, {{.Name = "Kit", .View = TestView("platform/KitSheet.qml")}});
    Screen screen(simulation, engine.Root().Resolve<Stage>());
    simulation.Await(engine.Scenes().Load("Kit"));

    // A plain label shows its markup as typed, while a rich one keeps only the tag it does not
    // support as text.
    EXPECT_EQ(screen.TextOf("plain"), "<b>plain</b>");
    EXPECT_EQ(screen.TextOf("rich"), "120 gold big <u>");
    screen.Press("Play");
    // Pressing a point, not a named button, lets the test hit a control that should not react.
    screen.PressAt(screen.CentreOf(screen.WaitFor("Locked")));
    screen.Press("name");
    screen.Type("Ada");
    EXPECT_EQ(screen.TextOf("name"), "Ada");
    screen.ScrollTo("list", "Row 20");
    // The list keeps at most 8 items alive even after scrolling to row 20, so rows are not all
    // created at once.
    EXPECT_LE(screen.WaitFor("row").parentItem()->childItems().size(), 8);
    screen.Save("kit");

    screen.Press("Open");
    // Play now lies under the popup. Of three presses only the first counts, hence "Pressed 1".
    screen.PressAt(screen.CentreOf(screen.WaitFor("Play")));
    EXPECT_EQ(screen.TextOf("count"), "Pressed 1") << "neither a locked nor a covered button acts";
    // The open popup must change its text without being reloaded. The language is static state, so
    // it is set back to English for whatever runs next.
    Translations::SetLanguage("es");
    screen.WaitFor("Cargando…");
    screen.Save("kit_popup");
    Translations::SetLanguage("en");
    screen.Press("close");
    screen.WaitUntilGone("A popup");
}

// The second argument is the label's size: 22 stays 22px, while 70% of 20 gives 14px. With a scale
// of 2, an icon at 50% is 10 wide but is requested 20 high, so that it has enough pixels.
TEST(Kit, ARichSizeIsInUnitsOrAShareOfTheLabels) {
    using testing::HasSubstr;
    EXPECT_THAT(ToQtRichText("<size=22>big</size>", 20, 1).toStdString(), HasSubstr(R"(font-size:22px">big</span>)"));
    EXPECT_THAT(ToQtRichText("0<size=70%>pts</size>", 20, 1).toStdString(), HasSubstr(R"(font-size:14px">pts</span>)"));
    EXPECT_THAT(ToQtRichText(R"(<size=50%><font="qdicons">C</font></size>)", 20, 2).toStdString(),
                HasSubstr(R"(coin?height=20" width="10")"));
}

TEST(Art, TintsMultiplyTheDrawingAndEachCopyLeavesTheOthersAlone) {
    ArtProvider art;
    const auto request = [&](const QString& tint) {
        QSize size;
        QImage image = art.requestImage("effects/glow?width=40&height=40&tint=" + tint, &size, {});
        EXPECT_EQ(size, image.size());
        // The fixed format gives four bytes a pixel, which reading the scan lines as QRgb below
        // relies on.
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // White multiplies by 255 / 255, so this is the untinted drawing to compare with.
    const QImage plain = request("ffffff");
    ASSERT_FALSE(plain.isNull());
    for (const QColor tint : {QColor(255, 0, 0), QColor(128, 64, 32), QColor(0, 220, 180)}) {
        // QColor::name starts with '#', which the tint parameter does not take.
        const QString name = tint.name().mid(1);
        const QImage tinted = request(name);
        ASSERT_EQ(tinted.size(), plain.size());
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                // As stored, premultiplied: QImage::pixel would divide by the alpha.
                const QRgb from = reinterpret_cast<const QRgb*>(plain.constScanLine(y))[x];
                const QRgb to = reinterpret_cast<const QRgb*>(tinted.constScanLine(y))[x];
                // Whole-number division rounds down: a channel of 200 under a tint of 128 gives
                // 200 * 128 / 255 = 100. Alpha stays as it was.
                ASSERT_EQ(to, qRgba(qRed(from) * tint.red() / 255, qGreen(from) * tint.green() / 255,
                                    qBlue(from) * tint.blue() / 255, qAlpha(from)))
                    << name.toStdString() << " at " << x << "," << y;
            }
        // Had the first request tinted a shared drawing in place, this one would be tinted twice
        // and come out darker.
        EXPECT_EQ(request(name), tinted) << "a second copy in the same colour";
    }
}

} // namespace
} // namespace qd
