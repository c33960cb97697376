#pragma once

#include <QPointF>
#include <functional>
#include <string>

#include "platform/runtime/clock.h"

class QQuickItem;

namespace qd {
class Stage;
}

namespace qd::bench {

/// A player in front of the real game, in real time: what waits runs the event loop, and presses are real pointer
/// events. It throws when it cannot go on.
class Player {
public:
    explicit Player(Stage& stage) : _stage(stage) {}

    /// Runs the event loop until the condition holds; false when it does not within the limit.
    bool Wait(const std::function<bool()>& condition, Seconds limit);
    void Pause(Seconds span) {
        Wait([] { return false; }, span);
    }

    bool Shows(const std::string& what) const;
    bool CanPress(const std::string& what) const;
    QQuickItem& WaitFor(const std::string& what, Seconds limit = 30s);
    void Press(const std::string& what, Seconds limit = 30s);
    /// A point of the canvas.
    void PressAt(QPointF point);
    QPointF CentreOf(const QQuickItem& item) const;

private:
    [[noreturn]] void Fail(const std::string& problem) const;

    Stage& _stage;
};

} // namespace qd::bench
