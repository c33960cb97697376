#pragma once

#include <QColor>
#include <QQuickItem>

namespace qd {

/// A convex shape with a vertical gradient, a border and smooth edges. Cheaper than a Shape: it needs no
/// multisampling and batches with its neighbours.
class Polygon : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The corners, clockwise, in the item's own units.
    Q_PROPERTY(QVariantList points MEMBER _points NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    /// The same as `color` unless set.
    Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY changed)
    Q_PROPERTY(qreal borderWidth MEMBER _borderWidth NOTIFY changed)

public:
    Polygon();

Q_SIGNALS:
    void changed();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QVariantList _points;
    QColor _color = Qt::white;
    QColor _bottomColor;
    QColor _borderColor = Qt::transparent;
    qreal _borderWidth = 0;
};

} // namespace qd
