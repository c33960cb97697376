/*
 * Finds items by name on the stage's canvas, waits for them and sends mouse clicks to the window.
 * Waiting and pressing rest on Wait, whose nested event loop keeps the game running meanwhile.
 * Wait only returns false when time runs out; WaitFor and Press throw through Fail, which adds the
 * texts on screen.
 */
#include "game/player.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include "platform/engine/stage.h"
#include "support/item_finder.h"

namespace qd::bench {

bool Player::Wait(const std::function<bool()>& condition, Seconds limit) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit);
    if (condition()) return true;
    bool holds = false;
    QEventLoop loop;
    QTimer poll;
    // Tests the condition before the time, so one that comes true at the last poll still counts.
    poll.callOnTimeout([&] {
        holds = condition();
        if (holds || std::chrono::steady_clock::now() >= end) loop.quit();
    });
    poll.start(5);
    loop.exec();
    return holds;
}

bool Player::Shows(const std::string& what) const {
    return !items::FindAll(_stage.Canvas(), what).empty();
}

bool Player::CanPress(const std::string& what) const {
    return items::FindPressable(_stage.Canvas(), what) != nullptr;
}

QQuickItem& Player::WaitFor(const std::string& what, Seconds limit) {
    if (!Wait([&] { return Shows(what); }, limit)) Fail("'" + what + "' did not appear");
    // No events run between the wait and this second search, so the item is still there.
    return *items::FindAll(_stage.Canvas(), what).back();
}

void Player::Press(const std::string& what, Seconds limit) {
    if (!Wait([&] { return CanPress(what); }, limit))
        Fail("'" + what + (Shows(what) ? "' is covered or not interactable" : "' did not appear"));
    PressAt(CentreOf(*items::FindPressable(_stage.Canvas(), what)));
}

void Player::PressAt(QPointF point) {
    // Canvas coordinates are turned into the window's, which QTest expects.
    QTest::mouseClick(&_stage.Window(), Qt::LeftButton, {}, _stage.Canvas().mapToScene(point).toPoint());
}

QPointF Player::CentreOf(const QQuickItem& item) const {
    return _stage.Canvas().mapFromScene(items::SceneCentreOf(item));
}

void Player::Fail(const std::string& problem) const {
    throw std::runtime_error(problem +
                             "; the screen shows: " + items::TextsIn(_stage.Canvas()).join(" | ").toStdString());
}

} // namespace qd::bench
