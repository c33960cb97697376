#pragma once

#include <QQuickPaintedItem>

namespace qd {

/// Draws the `QImage` in `image`, or else the art at `placeholder`, cropped to fill a hexagon or a rectangle.
class FramedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image MEMBER _image NOTIFY changed)
    Q_PROPERTY(QString placeholder MEMBER _placeholder NOTIFY changed)
    Q_PROPERTY(bool hexagonal MEMBER _hexagonal NOTIFY changed)

public:
    FramedImage();
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QVariant _image;
    QString _placeholder;
    bool _hexagonal = true;
};

} // namespace qd
