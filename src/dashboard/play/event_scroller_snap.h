#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qd {

/// Snaps the event row to a neighbouring tile at the end of a drag, by the way the pointer went.
class EventScrollerSnap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The tiles it may snap to: the number of event tiles.
    Q_PROPERTY(int maxDataElements MEMBER MaxDataElements)

public:
    /// Ignored while the list still tweens to its last target.
    Q_INVOKABLE void onBeginDrag(bool tweening, int firstVisibleIndex, qreal pointerX);
    /// The index to tween the list to, or -1 for none.
    Q_INVOKABLE int onEndDrag(qreal pointerX);

    int MaxDataElements = 0;

private:
    bool _isDragging = false;
    qreal _dragStartPosition = 0;
    int _currentIndex = -1;
};

} // namespace qd
