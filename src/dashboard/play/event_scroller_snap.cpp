/*
 * Turns a finished drag into the index of a neighbouring tile, measured from the pointer position
 * and first visible tile noted at its start.
 */
#include "dashboard/play/event_scroller_snap.h"

#include <algorithm>

namespace qd {

void EventScrollerSnap::onBeginDrag(bool tweening, int firstVisibleIndex, qreal pointerX) {
    if (tweening) return;
    _isDragging = true;
    _dragStartPosition = pointerX;
    _currentIndex = firstVisibleIndex;
}

int EventScrollerSnap::onEndDrag(qreal pointerX) {
    // Clearing the flag makes a release without an accepted start give -1, as does a drag that
    // ends where it began.
    if (!std::exchange(_isDragging, false) || pointerX == _dragStartPosition) return -1;
    const int target = pointerX < _dragStartPosition ? _currentIndex - 1 : _currentIndex + 1;
    if (target == -1) return -1;
    // The inner max keeps the upper bound from falling below 0 for an empty row, since clamp needs
    // ordered bounds. With 4 tiles, a target of 4 becomes 3.
    return std::clamp(target, 0, std::max(0, MaxDataElements - 1));
}

} // namespace qd
