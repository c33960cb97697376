/*
 * Pins down how a sprite is cut into up to three slices side by side, and how the image item built
 * on that cut behaves. The first tests call the free functions with plain numbers and compare the
 * target rectangles and the source rectangles, which are fractions of the sprite. Others set
 * sprites on an item without any window and read back its sizes and hit tests. The last test loads
 * a QML sheet into a simulated screen, where time moves only as the test runs it, and follows
 * cross-fades from start to end.
 */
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

// The middle is what the borders leave of the sprite, 100 - 30 - 30 = 40, and each side gets half
// of the remaining width: (300 - 40) / 2 = 130. With the aspect kept, a rect twice the sprite's
// height doubles the middle to 80, which leaves 110 for each side. A multiplier of 2 gives the
// same widths without the extra height.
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
    // In a rect of 30 the middle still keeps its 40, so it is centred from -5 and sticks out on
    // both sides, and the side slices are dropped rather than given negative widths. Without the
    // centre the sides stay where they were and leave a gap.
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

    // Sources are fractions of the sprite, so they depend on the borders and not on the rect: 30 /
    // 100 = 0.3 for a side and 0.4 for the middle.
    const auto wide = HorizontalTriSlices({300, 20}, sprite, sides, 1, true, false);
    EXPECT_EQ(wide[0].Source, QRectF(0, 0, 0.3, 1));
    EXPECT_EQ(wide[1].Source, QRectF(0.3, 0, 0.4, 1));
    EXPECT_EQ(wide[2].Source, QRectF(0.7, 0, 0.3, 1));
}

// Padding is cut from the outer edge of a side and the middle does not move: the left slice starts
// at 10 and still ends at 130, the right one ends at 300 - 5 = 295. The sources shrink with it, to
// 10 / 100 on the left and 95 / 100 on the right.
TEST(TriSlice, PaddingIsLeftOutOfTheSides) {
    const auto slices =
        HorizontalTriSlices({300, 20}, {100, 20}, {.Left = 30, .Right = 30}, 1, true, false, {.Left = 10, .Right = 5});
    EXPECT_THAT(Areas(slices),
                testing::ElementsAre(QRectF(10, 0, 120, 20), QRectF(130, 0, 40, 20), QRectF(170, 0, 125, 20)));
    EXPECT_DOUBLE_EQ(slices[0].Source.left(), 0.1);
    EXPECT_DOUBLE_EQ(slices[2].Source.right(), 0.95);
    // A multiplier of 2 halves the padding on screen, so 10 becomes 5 at either end.
    EXPECT_THAT(Areas(HorizontalTriSlices({300, 20}, {100, 20}, {.Left = 30, .Right = 30}, 2, true, false,
                                          {.Left = 10, .Right = 10})),
                testing::ElementsAre(QRectF(5, 0, 105, 20), QRectF(110, 0, 80, 20), QRectF(190, 0, 105, 20)))
        << "in units, as the borders are";
}

// The implicit width is the sum of the left and right borders of the sprite being drawn: 8 + 8 =
// 16 for the star, 30 + 30 = 60 for the crown. The native size is the sprite's own width and
// height, and it is applied only when setNativeSize is called.
TEST(TriSlice, AnOverrideSpriteIsDrawnInPlaceOfTheSpriteAndGivesTheNativeSize) {
    const QVariantMap crown{
        {"address", "crown"}, {"width", 90}, {"height", 18}, {"borderLeft", 30}, {"borderRight", 30}};
    const QVariantMap star{{"address", "star"}, {"width", 40}, {"height", 12}, {"borderLeft", 8}, {"borderRight", 8}};
    HorizontalTriSliceImage image;
    image.setNativeSize();
    EXPECT_EQ(image.size(), QSizeF(0, 0)) << "no sprite, no size";
    image.SetSprite(crown);
    image.SetOverrideSprite(star);
    EXPECT_EQ(image.sprite(), crown);
    EXPECT_EQ(QSizeF(image.implicitWidth(), image.implicitHeight()), QSizeF(16, 0)) << "the star's edges";
    image.setNativeSize();
    EXPECT_EQ(image.size(), QSizeF(40, 12));
    // An empty map takes the override away, and the crown set earlier counts again.
    image.SetOverrideSprite({});
    EXPECT_EQ(image.implicitWidth(), 60);
    image.setNativeSize();
    EXPECT_EQ(image.size(), QSizeF(90, 18));
}

// The expected results fit a linear blend between the pixel centres, which lie at x 25 and 75 once
// stretched: x 50 gives an alpha of 0.5 and x 60 gives (60 - 25) / 50 = 0.7. Points outside the
// rect take the alpha of the nearest edge, so 130 still counts as opaque.
TEST(TriSlice, APressCountsWhereTheSpriteIsOpaqueEnough) {
    // Clear on the left, opaque on the right, stretched over 100 x 10.
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 255, 255, 0));
    picture.setPixel(1, 0, qRgba(255, 255, 255, 255));
    struct Case {
        qreal X, Threshold;
        bool Opaque;
    };
    for (const auto& [x, threshold, opaque] : std::vector<Case>{{10, 0.5, false},
                                                                {50, 0.5, true},
                                                                {50, 0.6, false},
                                                                {60, 0.65, true},
                                                                {90, 1, true},
                                                                {-20, 0.1, false},
                                                                {130, 1, true}})
        EXPECT_EQ(IsOpaqueEnough(picture, {100, 10}, {x, 5}, threshold), opaque) << x << " at " << threshold;

    HorizontalTriSliceImage image;
    image.setSize({100, 10});
    // The two properties are one value seen from both ends: the event threshold is 1 minus the
    // minimum alpha. So -0.5 below asks for an alpha of 1.5, which refuses a press even without a
    // sprite, and 1 asks for 0.
    image.setProperty("alphaHitTestMinimumThreshold", 0.25);
    EXPECT_EQ(image.eventAlphaThreshold(), 0.75);
    EXPECT_TRUE(image.contains({1, 1})) << "without a sprite";
    image.SetEventAlphaThreshold(-0.5);
    EXPECT_FALSE(image.contains({1, 1})) << "above 1 nothing counts";
    image.SetEventAlphaThreshold(1);
    image.SetSprite(
        {{"address", "avatars/avatar_00"}, {"width", 100}, {"height", 10}, {"borderLeft", 10}, {"borderRight", 10}});
    EXPECT_TRUE(image.contains({1, 1})) << "a threshold of 0 takes every press";
}

// The band runs from 4 to 20 - 5 = 15, and its source from 4 / 20 to 15 / 20.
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

    // Starts a fade of 1000 ms and returns half-way through it. The calls below therefore overlap
    // in time: when "uncached" is at its middle, "cached" has already run for a full second.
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
    // Takes "uncached" to 1.1 s, past its end, so that what is left of both fades can be compared.
    simulation.Run(0.6s);
    EXPECT_EQ(cached->property("address").toString(), "avatars/avatar_01");
    EXPECT_EQ(clones(cached), 1) << "kept, hidden, for the next one";
    EXPECT_FALSE(screen.Shows("cached > CrossfadeCloneChild"));
    EXPECT_EQ(clones(uncached), 0);

    const QQuickItem* const firstChild = cached->childItems().back();
    crossfade("cached");
    EXPECT_EQ(cached->childItems().back(), firstChild) << "the same child again";
    // The call before ran for only half of its fade, so this one interrupts it.
    crossfade("cached");
    EXPECT_EQ(clones(cached), 1) << "a cross-fade that cuts one short takes its child over";
}

} // namespace
} // namespace qd
