/*
 * Gathers the positions of a held pointer into a stroke and counts a circle when the stroke is
 * long but has come back near its start. A sharp turn back discards both the stroke and the
 * circles counted so far.
 */
#include "app/debug/circle_gesture_detector.h"

#include <cmath>

namespace qd {
namespace {

constexpr std::size_t MinPoints = 10;
constexpr qreal MinPointDistance = 10;

qreal Length(QPointF vector) {
    return std::hypot(vector.x(), vector.y());
}

} // namespace

bool CircleGestureDetector::UpdateCircleGesture(QPointF position, QSize screen) {
    if (_gesturePoints.empty() || Length(position - _gesturePoints.back()) > MinPointDistance)
        _gesturePoints.push_back(position);
    if (_gesturePoints.size() < MinPoints) return false;

    qreal strokeLength = 0;
    QPointF displacement;
    QPointF previous;
    for (std::size_t index = 0; index + 2 < _gesturePoints.size(); ++index) {
        const QPointF segment = _gesturePoints[index + 1] - _gesturePoints[index];
        // Negative means a turn of more than 90 degrees. The first segment is compared with a zero
        // vector, which gives 0 and passes.
        if (QPointF::dotProduct(previous, segment) < 0) {
            Reset();
            return false;
        }
        strokeLength += Length(segment);
        displacement += segment;
        previous = segment;
    }

    // On 1920 × 1080 this is 750: the stroke must be longer than that, with a displacement under
    // 375.
    const int threshold = (screen.width() + screen.height()) / 4;
    if (strokeLength <= threshold || Length(displacement) >= 0.5 * threshold) return false;
    _gesturePoints.clear();
    if (++_gestureCount < _requiredGestureCount) return false;
    _gestureCount = 0;
    return true;
}

void CircleGestureDetector::Reset() {
    _gesturePoints.clear();
    _gestureCount = 0;
}

} // namespace qd
