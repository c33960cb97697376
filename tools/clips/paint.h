#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace qd::clips {

// A transparent image that covers an area of the picture; painters on it work in picture units.
class Layer {
public:
    explicit Layer(QRectF area);

    template <class Draw>
    void Paint(Draw draw) {
        QPainter painter(&_image);
        Prepare(painter);
        draw(painter);
    }
    // Throws the layer slightly out of focus.
    void Soften();
    void DrawOn(QPainter& painter) const;
    [[nodiscard]] const QImage& Image() const { return _image; }

private:
    void Prepare(QPainter& painter) const;

    QPoint _origin;
    QImage _image;
};

QColor Mix(QColor from, QColor to, float amount);
QColor Faded(QColor color, float alpha);

// A soft elliptical pool of colour.
void DrawGlow(QPainter& painter, QPointF centre, QSizeF radii, QColor color);

// The outline of a text, one unit high and centred on the origin.
QPainterPath Lettering(const QString& text);

// A repeatable value from 0 to 1 for a pair of numbers.
float Noise(int first, int second);

} // namespace qd::clips
