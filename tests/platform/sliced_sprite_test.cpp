#include <QQuickItem>
#include <gmock/gmock.h>

#include "platform/engine/engine.h"
#include "platform/engine/kit/sliced_sprite.h"
#include "support/screen.h"

namespace qd {
namespace {

std::vector<QRectF> Areas(const std::vector<SpriteSlice>& slices) {
    std::vector<QRectF> areas;
    for (const SpriteSlice& slice : slices) areas.push_back(slice.Area);
    return areas;
}

TEST(TriSlice, TheMiddleKeepsItsWidthAndTheSidesFillTheRest) {
    const QSizeF sprite(100, 20);
    const SpriteBorder sides{.Left = 30, .Right = 30};
    struct Case {
        const char* Name;
        QSizeF Rect;
        qreal Multiplier;
        bool FillCenter;
        bool PreserveAspect;
        std::vector<QRectF> Areas;
    };
    const std::vector<Case> cases{
        {"wide", {300, 20}, 1, true, false, {{0, 0, 130, 20}, {130, 0, 40, 20}, {170, 0, 130, 20}}},
        {"narrower than the middle", {30, 20}, 1, true, false, {{-5, 0, 40, 20}}},
        {"without a centre", {300, 20}, 1, false, false, {{0, 0, 130, 20}, {170, 0, 130, 20}}},
        {"twice the height, aspect kept",
         {300, 40},
         1,
         true,
         true,
         {{0, 0, 110, 40}, {110, 0, 80, 40}, {190, 0, 110, 40}}},
        {"a multiplier widens the middle",
         {300, 20},
         2,
         true,
         false,
         {{0, 0, 110, 20}, {110, 0, 80, 20}, {190, 0, 110, 20}}},
    };
    for (const Case& test : cases)
        EXPECT_THAT(
            Areas(HorizontalTriSlices(test.Rect, sprite, sides, test.Multiplier, test.FillCenter, test.PreserveAspect)),
            testing::ElementsAreArray(test.Areas))
            << test.Name;

    const auto wide = HorizontalTriSlices({300, 20}, sprite, sides, 1, true, false);
    EXPECT_EQ(wide[0].Source, QRectF(0, 0, 0.3, 1));
    EXPECT_EQ(wide[1].Source, QRectF(0.3, 0, 0.4, 1));
    EXPECT_EQ(wide[2].Source, QRectF(0.7, 0, 0.3, 1));
}

TEST(TriSlice, TopAndBottomBordersLeaveOnlyTheBandBetweenThem) {
    const auto slices =
        HorizontalTriSlices({300, 20}, {100, 20}, {.Left = 30, .Bottom = 5, .Right = 30, .Top = 4}, 1, true, false);
    ASSERT_EQ(slices.size(), 3u);
    for (const SpriteSlice& slice : slices) {
        EXPECT_EQ(slice.Area.top(), 4);
        EXPECT_EQ(slice.Area.bottom(), 15);
        EXPECT_DOUBLE_EQ(slice.Source.top(), 0.2);
        EXPECT_DOUBLE_EQ(slice.Source.bottom(), 0.75);
    }
    // Lower than both borders: they shrink together to meet.
    const auto low =
        HorizontalTriSlices({300, 6}, {100, 20}, {.Left = 30, .Bottom = 8, .Right = 30, .Top = 4}, 1, true, false);
    EXPECT_EQ(low[0].Area.top(), 2);
    EXPECT_EQ(low[0].Area.height(), 0);
}

TEST(TriSlice, CrownsTextsAndCrossfadesDrawAndEndAsTheyShould) {
    Simulation simulation;
    Engine engine(simulation.Folder("profile"), 1, {{.Name = "Slices", .View = TestView("platform/SlicesSheet.qml")}});
    Screen screen(simulation, engine.Root().Resolve<Stage>());
    simulation.Await(engine.Scenes().Load("Slices"));
    // Laid out for half the size and drawn back up to it: the same width as a plain text, within a rounding.
    EXPECT_NEAR(screen.WaitFor("laidOutSmall").implicitWidth(), screen.WaitFor("plainText").implicitWidth(), 6);
    // A layout's natural size for a sliced sprite is its fixed edges alone.
    EXPECT_EQ(screen.WaitFor("crown90").implicitWidth(), 60);
    EXPECT_EQ(screen.WaitFor("crown90").implicitHeight(), 0);
    EXPECT_EQ(screen.WaitFor("plain").implicitWidth(), 0);

    const auto crossfade = [&](const char* name) {
        QQuickItem& image = screen.WaitFor(name);
        QMetaObject::invokeMethod(&image, "crossfade", Q_ARG(QString, "avatars/avatar_01"), Q_ARG(int, 1000));
        simulation.Run(0.5s);
        return &image;
    };
    const auto clones = [&](QQuickItem* image) {
        return std::ranges::count_if(image->childItems(),
                                     [](QQuickItem* child) { return child->objectName() == "CrossfadeCloneChild"; });
    };
    QQuickItem* const cached = crossfade("cached");
    QQuickItem* const uncached = crossfade("uncached");
    EXPECT_NEAR(screen.WaitFor("uncached > CrossfadeCloneChild").opacity(), 0.5, 0.05);
    screen.Save("kit_slices", 0s);
    simulation.Run(0.6s);
    EXPECT_EQ(cached->property("address").toString(), "avatars/avatar_01");
    EXPECT_EQ(clones(cached), 1) << "kept, hidden, for the next one";
    EXPECT_FALSE(screen.Shows("cached > CrossfadeCloneChild"));
    EXPECT_EQ(clones(uncached), 0);

    const QQuickItem* const firstChild = cached->childItems().back();
    crossfade("cached");
    EXPECT_EQ(cached->childItems().back(), firstChild) << "the same child again";
    crossfade("cached");
    EXPECT_EQ(clones(cached), 1) << "a cross-fade that cuts one short takes its child over";
}

} // namespace
} // namespace qd
