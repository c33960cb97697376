#pragma once

#include <QPointF>
#include <QSize>
#include <vector>

namespace qd {

/// Recognises three circles drawn without lifting the finger. Positions and the screen's size are in one unit.
class CircleGestureDetector {
public:
    /// One sample of the held pointer; true when it completes the gesture.
    bool UpdateCircleGesture(QPointF position, QSize screen);
    void Reset();

private:
    std::vector<QPointF> _gesturePoints;
    int _gestureCount = 0;
};

} // namespace qd
