/*
 * Looks things up on a stage's canvas by a text query and acts on them with mouse and key events
 * sent to the stage's window, while the simulation moves game time on. Each wait repeats its
 * search between frames through `RunUntil` and ends in `Fail`, which saves a picture and throws. A
 * press by name first waits until the thing can be reached, then goes through the same path as a
 * press at a point. Callers work in canvas units; points are mapped to the scene just before an
 * event is sent.
 */
#include "support/screen.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <private/qquickimagebase_p.h>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include "platform/engine/stage.h"
#include "support/item_finder.h"

namespace qd {

using items::TextsIn;

namespace {

/// Whether a picture under the item is still being drawn on Qt's loading thread, which keeps no game time.
bool LoadsPictures(const QQuickItem& item) {
    // Only a picture in the state Loading counts, so one that has failed or has no source does not
    // hold `Save` up.
    if (const auto* image = qobject_cast<const QQuickImageBase*>(&item);
        image && image->status() == QQuickImageBase::Loading)
        return true;
    return std::ranges::any_of(item.childItems(), [](const QQuickItem* child) { return LoadsPictures(*child); });
}

} // namespace

Screen::Screen(Simulation& simulation, Stage& stage) : _simulation(simulation), _stage(stage) {
    // Drawing every frame would take most of a journey's time, so the window is only laid out between pictures.
    _stage.Window().installEventFilter(this);
    // The update requests that would lay the window out are swallowed below, so items are polished
    // after each frame; otherwise positions read between frames could be stale.
    _simulation.FrameEnded.Subscribe(*this, [this] { QQuickWindowPrivate::get(&_stage.Window())->polishItems(); });
    Resize(405, 880);
    // This wait is in real time, not game time, and a window that is never exposed is noted as a
    // failure without stopping the constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&_stage.Window(), 60'000));
}

// Returning true keeps the event from the window; every other kind of event passes through.
bool Screen::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest;
}

std::vector<QQuickItem*> Screen::FindAll(const std::string& what) const {
    return items::FindAll(_stage.Canvas(), what);
}

bool Screen::IsDrawnOver(const std::string& upper, const std::string& lower) const {
    return items::IsDrawnOver(_stage.Canvas(), upper, lower);
}

bool Screen::Covers(const std::string& upper, const std::string& lower) const {
    // Tries every pair and takes no account of paint order. Rectangles that only share an edge do
    // not meet: 0 to 10 and 10 to 20 give false. A name that finds nothing gives false too.
    for (const QQuickItem* above : FindAll(upper))
        for (const QQuickItem* below : FindAll(lower))
            if (RectOf(*above).intersects(RectOf(*below))) return true;
    return false;
}

bool Screen::ShowsText(const std::string& part) const {
    // The line break between texts keeps a part from matching across two of them: "ab" is not
    // found in "a" followed by "b".
    return TextsIn(_stage.Canvas()).join('\n').contains(QString::fromStdString(part), Qt::CaseInsensitive);
}

std::string Screen::TextOf(const std::string& what) {
    return TextsIn(WaitFor(what)).join(' ').toStdString();
}

QQuickItem& Screen::WaitFor(const std::string& what, Seconds limit) {
    if (!_simulation.RunUntil([&] { return Shows(what); }, limit)) Fail("'" + what + "' did not appear");
    // No frame passes between the condition and this search, so the list is not empty, and its
    // last entry is the topmost.
    return *FindAll(what).back();
}

void Screen::WaitUntilGone(const std::string& what, Seconds limit) {
    // A thing that was never there counts as gone at once, without a frame.
    if (!_simulation.RunUntil([&] { return !Shows(what); }, limit)) Fail("'" + what + "' did not go");
}

void Screen::WaitUntilEnded(const QQuickItem& item, Seconds limit) {
    // The guarded pointer turns null when the item is destroyed, so the wait follows the item and
    // not its name. The item must still be alive when this is called.
    const QPointer<const QQuickItem> watched(&item);
    const std::string name = item.objectName().toStdString();
    if (!_simulation.RunUntil([&] { return watched.isNull(); }, limit)) Fail("'" + name + "' did not end");
}

QQuickItem* Screen::FindPressable(const std::string& what) const {
    return items::FindPressable(_stage.Canvas(), what);
}

QQuickItem& Screen::WaitUntilPressable(const std::string& what, Seconds limit) {
    // The second look tells a thing that is there but out of reach from one that never came.
    if (!_simulation.RunUntil([&] { return CanPress(what); }, limit))
        Fail("'" + what + (Shows(what) ? "' is covered or not interactable" : "' did not appear"));
    return *FindPressable(what);
}

void Screen::Press(const std::string& what, Seconds limit) {
    PressAt(CentreOf(WaitUntilPressable(what, limit)));
}

void Screen::PressAt(QPointF point) {
    // Press and release go out together, and the frame after them lets the game react before the
    // caller looks. Nothing checks here what lies at the point.
    QTest::mouseClick(&_stage.Window(), Qt::LeftButton, {}, _stage.Canvas().mapToScene(point).toPoint());
    _simulation.Step();
}

void Screen::Hold(const std::string& what) {
    // The point is kept in window units, so `Lift` releases at the same place even if the item has
    // moved meanwhile.
    _held = _stage.Canvas().mapToScene(CentreOf(WaitUntilPressable(what, 30s))).toPoint();
    QTest::mousePress(&_stage.Window(), Qt::LeftButton, {}, _held);
}

void Screen::Lift() {
    QTest::mouseRelease(&_stage.Window(), Qt::LeftButton, {}, _held);
}

void Screen::Drag(QPointF from, QPointF to) {
    constexpr int moves = 10;
    // Move 3 of a drag from (0, 0) to (100, 0) is at (30, 0); the arithmetic is in floating point,
    // so short drags are not cut to nothing before the final rounding.
    const auto at = [&](int move) { return _stage.Canvas().mapToScene(from + (to - from) * move / moves).toPoint(); };
    QTest::mousePress(&_stage.Window(), Qt::LeftButton, {}, at(0));
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(&_stage.Window(), at(move));
        // A frame per move spreads the drag over game time instead of letting it jump to its end
        // within one instant.
        _simulation.Step();
    }
    QTest::mouseRelease(&_stage.Window(), Qt::LeftButton, {}, at(moves));
    _simulation.Step();
}

void Screen::ScrollTo(const std::string& list, const std::string& what) {
    QQuickItem& view = WaitFor(list);
    // Only the height of the centre counts. In a list with its top at 100 and a height of 400, the
    // centre must lie between 100 and 380, or up to 500 once the list is at its end and can go no
    // further.
    const auto isInView = [&](const QQuickItem* item) {
        const QRectF area = view.mapRectToScene(view.boundingRect());
        const qreal y = items::SceneCentreOf(*item).y();
        return y > area.top() && y < area.top() + area.height() * (view.property("atYEnd").toBool() ? 1 : 0.7);
    };
    const auto get = [&](const char* property) { return view.property(property).toReal(); };
    view.setProperty("contentY", get("originY") - get("topMargin"));
    // The list gets two frames at each position before it is searched. The search comes before the
    // test for the end, so a thing on the last stretch is still found.
    for (_simulation.Step(2); std::ranges::none_of(FindAll(what), isInView); _simulation.Step(2)) {
        if (view.property("atYEnd").toBool()) Fail("'" + what + "' is not in '" + list + "'");
        // A list that is put past its end jumps back without making the rows that this uncovers.
        const qreal end = std::ceil(get("originY") + get("contentHeight") + get("bottomMargin") - view.height());
        // A fifth of the height per round, 80 of 400, is less than the accepted band of 280, so no
        // centre can jump over it.
        view.setProperty("contentY", std::min(get("contentY") + view.height() / 5, end));
    }
}

void Screen::PressKey(Qt::Key key) {
    QTest::keyClick(&_stage.Window(), key);
    _simulation.Step();
}

void Screen::Type(const std::string& text) {
    // Only Qt is told: the display's own focus is shared with the tests that run beside this one.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(&_stage.Window());
    // Each `char` becomes one key click, so the text must consist of single-byte characters. No
    // frame passes until the last is typed.
    for (const char character : text) QTest::keyClick(&_stage.Window(), character);
    _simulation.Step();
}

void Screen::Resize(int width, int height) {
    _stage.Window().resize(width, height);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return _stage.Window().contentItem()->size() == QSizeF(width, height); }, 60'000));
    // A shrunken window gets no expose event, and until it has been drawn once its pictures keep the old size.
    QExposeEvent expose(QRect(0, 0, width, height));
    QCoreApplication::sendEvent(&_stage.Window(), &expose);
}

std::vector<QPointF> Screen::PressablePoints() const {
    std::vector<QPointF> points = items::PressablePoints(_stage.Canvas());
    // Back to canvas units, so that a point can be handed straight to `PressAt`.
    for (QPointF& point : points) point = _stage.Canvas().mapFromScene(point);
    return points;
}

QPointF Screen::CentreOf(const QQuickItem& item) const {
    return _stage.Canvas().mapFromScene(items::SceneCentreOf(item));
}

QRectF Screen::RectOf(const QQuickItem& item) const {
    // For a turned item this is the upright rectangle around it, so it can be larger than the item
    // looks.
    return _stage.Canvas().mapRectFromItem(&item, item.boundingRect());
}

QPointF Screen::PointOf(const QQuickItem& item, QPointF point) const {
    return _stage.Canvas().mapFromItem(&item, point);
}

void Screen::Save(const std::string& name, Seconds settle) {
    // Game time runs first, as it may bring in pictures that the real-time wait below must then
    // see loaded. A span of zero steps no frame.
    _simulation.Run(settle);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !LoadsPictures(_stage.Canvas()); }, 60'000));
    const auto folder =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "screens";
    std::filesystem::create_directories(folder);
    // Grabbing renders the window by itself, so it works although update requests are swallowed.
    // An earlier picture of the same name is replaced.
    EXPECT_TRUE(_stage.Window().grabWindow().save(QString::fromStdString(folder / (name + ".png"))));
}

void Screen::Fail(const std::string& problem) {
    // Needs a running test, as there is no current test info outside one.
    const std::string picture = std::string("failed_") + testing::UnitTest::GetInstance()->current_test_info()->name();
    // No time to settle, so that the picture shows the moment at which the wait gave up.
    Save(picture, 0s);
    throw std::runtime_error(problem + ". See build/screens/" + picture +
                             ".png, which shows: " + TextsIn(_stage.Canvas()).join(" | ").toStdString());
}

} // namespace qd
