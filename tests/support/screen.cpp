#include "support/screen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include "platform/engine/stage.h"

namespace qd {
namespace {

using Items = std::vector<QQuickItem*>;

QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

/// The items that can be seen within `area`, in paint order.
void Collect(QQuickItem& item, QRectF area, qreal opacity, Items& found) {
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < 0.05) return;
    if (SceneRect(item).intersects(area)) found.push_back(&item);
    if (item.clip()) area &= SceneRect(item);
    for (QQuickItem* child : QQuickItemPrivate::get(&item)->paintOrderChildItems())
        Collect(*child, area, opacity, found);
}

Items Showing(QQuickItem& root) {
    Items found;
    Collect(root, root.window()->contentItem()->boundingRect(), 1, found);
    return found;
}

QString TextShownBy(const QQuickItem& item) {
    if (!item.inherits("QQuickText") && !item.inherits("QQuickTextInput")) return {};
    QString text = item.property("text").toString();
    if (item.property("textFormat").toInt() == Qt::RichText) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.remove(QChar::ObjectReplacementCharacter).simplified();
}

QStringList TextsIn(QQuickItem& root) {
    QStringList texts;
    for (const QQuickItem* item : Showing(root))
        if (const QString text = TextShownBy(*item); !text.isEmpty()) texts << text;
    return texts;
}

bool Matches(const QQuickItem& item, const QString& name) {
    return item.objectName() == name || TextShownBy(item).compare(name, Qt::CaseInsensitive) == 0;
}

bool TakesPresses(const QQuickItem& item) {
    if (item.inherits("QQuickMouseArea")) return item.property("enabled").toBool();
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

QQuickItem* ReceiverAt(QQuickItem& item, QPointF scenePoint) {
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside)) return nullptr;
    const auto children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* const receiver = ReceiverAt(**child, scenePoint)) return receiver;
    return isInside && TakesPresses(item) ? &item : nullptr;
}

bool IsReachable(QQuickItem& canvas, const QQuickItem& item) {
    const QQuickItem* const receiver = ReceiverAt(canvas, SceneRect(item).center());
    if (!receiver || !item.isEnabled() || receiver->property("interactable") == QVariant(false)) return false;
    return receiver == &item || receiver->isAncestorOf(&item) || item.isAncestorOf(receiver);
}

} // namespace

Screen::Screen(Simulation& simulation, Stage& stage) : _simulation(simulation), _stage(stage) {
    // Drawing every frame would take most of a journey's time, so the window is only laid out between pictures.
    _stage.Window().installEventFilter(this);
    _simulation.FrameEnded.Subscribe(*this, [this] { QQuickWindowPrivate::get(&_stage.Window())->polishItems(); });
    Resize(405, 880);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&_stage.Window(), 60'000));
}

bool Screen::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest;
}

Items Screen::FindAll(const std::string& what) const {
    const QStringList path = QString::fromStdString(what).split(" > ");
    Items found = Showing(_stage.Canvas());
    std::erase_if(found, [&](const QQuickItem* item) {
        if (!Matches(*item, path.last())) return true;
        auto wanted = std::next(path.rbegin());
        for (item = item->parentItem(); item && wanted != path.rend(); item = item->parentItem())
            if (item->objectName() == *wanted) ++wanted;
        return wanted != path.rend();
    });
    return found;
}

bool Screen::ShowsText(const std::string& part) const {
    return TextsIn(_stage.Canvas()).join('\n').contains(QString::fromStdString(part), Qt::CaseInsensitive);
}

std::string Screen::TextOf(const std::string& what) {
    return TextsIn(WaitFor(what)).join(' ').toStdString();
}

QQuickItem& Screen::WaitFor(const std::string& what, Seconds limit) {
    if (!_simulation.RunUntil([&] { return Shows(what); }, limit)) Fail("'" + what + "' did not appear");
    return *FindAll(what).back();
}

void Screen::WaitUntilGone(const std::string& what, Seconds limit) {
    if (!_simulation.RunUntil([&] { return !Shows(what); }, limit)) Fail("'" + what + "' did not go");
}

QQuickItem* Screen::FindPressable(const std::string& what) const {
    for (QQuickItem* item : FindAll(what))
        if (IsReachable(_stage.Canvas(), *item)) return item;
    return nullptr;
}

void Screen::Press(const std::string& what, Seconds limit) {
    if (!_simulation.RunUntil([&] { return CanPress(what); }, limit))
        Fail("'" + what + (Shows(what) ? "' is covered or not interactable" : "' did not appear"));
    PressAt(CentreOf(*FindPressable(what)));
}

void Screen::PressAt(QPointF point) {
    QTest::mouseClick(&_stage.Window(), Qt::LeftButton, {}, _stage.Canvas().mapToScene(point).toPoint());
    _simulation.Step();
}

void Screen::Drag(QPointF from, QPointF to) {
    constexpr int moves = 10;
    const auto at = [&](int move) { return _stage.Canvas().mapToScene(from + (to - from) * move / moves).toPoint(); };
    QTest::mousePress(&_stage.Window(), Qt::LeftButton, {}, at(0));
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(&_stage.Window(), at(move));
        _simulation.Step();
    }
    QTest::mouseRelease(&_stage.Window(), Qt::LeftButton, {}, at(moves));
    _simulation.Step();
}

void Screen::ScrollTo(const std::string& list, const std::string& what) {
    QQuickItem& view = WaitFor(list);
    const auto isInView = [&](const QQuickItem* item) {
        const QRectF area = SceneRect(view);
        const qreal y = SceneRect(*item).center().y();
        return y > area.top() && y < area.top() + area.height() * (view.property("atYEnd").toBool() ? 1 : 0.7);
    };
    const auto get = [&](const char* property) { return view.property(property).toReal(); };
    view.setProperty("contentY", get("originY") - get("topMargin"));
    for (_simulation.Step(2); std::ranges::none_of(FindAll(what), isInView); _simulation.Step(2)) {
        if (view.property("atYEnd").toBool()) Fail("'" + what + "' is not in '" + list + "'");
        // A list that is put past its end jumps back without making the rows that this uncovers.
        const qreal end = std::ceil(get("originY") + get("contentHeight") + get("bottomMargin") - view.height());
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
    std::vector<QPointF> points;
    for (QQuickItem* item : Showing(_stage.Canvas()))
        if (TakesPresses(*item) && ReceiverAt(_stage.Canvas(), SceneRect(*item).center()) == item)
            points.push_back(CentreOf(*item));
    return points;
}

QPointF Screen::CentreOf(const QQuickItem& item) const {
    return _stage.Canvas().mapFromScene(SceneRect(item).center());
}

void Screen::Save(const std::string& name, Seconds settle) {
    _simulation.Run(settle);
    const auto folder =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(_stage.Window().grabWindow().save(QString::fromStdString(folder / (name + ".png"))));
}

void Screen::Fail(const std::string& problem) {
    const std::string picture = std::string("failed_") + testing::UnitTest::GetInstance()->current_test_info()->name();
    Save(picture, 0s);
    throw std::runtime_error(problem + ". See build/screens/" + picture +
                             ".png, which shows: " + TextsIn(_stage.Canvas()).join(" | ").toStdString());
}

} // namespace qd
