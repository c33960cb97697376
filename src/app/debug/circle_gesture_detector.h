#pragma once

#include <QPointF>
#include <QSize>
#include <vector>

namespace qd {

/// Recognises circles drawn without lifting the finger, three unless told otherwise. Positions and the screen's size
/// are in pixels.
class CircleGestureDetector {
public:
    explicit CircleGestureDetector(int requiredGestureCount = 3) : _requiredGestureCount(requiredGestureCount) {}

    /// One sample of the held pointer; true when it completes the gesture.
    bool UpdateCircleGesture(QPointF position, QSize screen);
    void Reset();

private:
    std::vector<QPointF> _gesturePoints;
    int _gestureCount = 0;
    const int _requiredGestureCount;
};

} // namespace qd
