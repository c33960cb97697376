/*
 * Supplies the drawing tools of the clips: off-screen layers, colour arithmetic, glows, text
 * outlines and a number hash. A layer starts transparent, is painted through Prepare, which maps
 * picture units to its own pixels, and is copied out by DrawOn, which undoes that scale. The free
 * functions keep no state between calls.
 */
#include "paint.h"

#include <QFont>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "camera.h"

namespace qd::clips {

Layer::Layer(QRectF area)
    : _origin((area.topLeft() * PixelsPerUnit).toPoint()),
      _image((area.size() * PixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied) {
    _image.fill(Qt::transparent);
}

void Layer::Prepare(QPainter& painter) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.translate(-_origin);
    // Points are scaled first and shifted second, so the origin has to be in pixels: a point p
    // lands on p * PixelsPerUnit - _origin.
    painter.scale(PixelsPerUnit, PixelsPerUnit);
}

void Layer::Soften() {
    const QSize size = _image.size();
    _image = _image.scaled(size * 0.62, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Layer::DrawOn(QPainter& painter) const {
    // Counted in whole pixels, an unzoomed layer is a plain copy.
    painter.save();
    painter.scale(1 / PixelsPerUnit, 1 / PixelsPerUnit);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(_origin, _image);
    painter.restore();
}

QColor Mix(QColor from, QColor to, float amount) {
    amount = std::clamp(amount, 0.F, 1.F);
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), amount), std::lerp(from.greenF(), to.greenF(), amount),
                            std::lerp(from.blueF(), to.blueF(), amount));
}

QColor Faded(QColor color, float alpha) {
    // Replaces the colour's own alpha rather than multiplying it; to dim a translucent colour,
    // pass its alpha times a factor, as DrawGlow does.
    color.setAlphaF(std::clamp(alpha, 0.F, 1.F));
    return color;
}

void DrawGlow(QPainter& painter, QPointF centre, QSizeF radii, QColor color) {
    QRadialGradient glow({0, 0}, 1);
    const float alpha = color.alphaF();
    glow.setStops(
        {{0, color}, {0.25, Faded(color, alpha * 0.6F)}, {0.6, Faded(color, alpha * 0.17F)}, {1, Faded(color, 0)}});
    painter.save();
    painter.translate(centre);
    painter.scale(radii.width(), radii.height());
    painter.fillRect(QRectF(-1, -1, 2, 2), glow);
    painter.restore();
}

QPainterPath Lettering(const QString& text) {
    QFont font("Bebas Neue");
    font.setPixelSize(100);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    return QTransform::fromScale(1 / bounds.height(), 1 / bounds.height()).map(path.translated(-bounds.center()));
}

float Noise(int first, int second) {
    auto bits = static_cast<std::uint32_t>(first) * 0x9E3779B1U + static_cast<std::uint32_t>(second) * 0x85EBCA77U + 1;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39U;
    // Keeps the top 24 bits, as many as a float holds exactly, so the result can reach 16777215 /
    // 16777216 but not 1.
    return static_cast<float>((bits ^ (bits >> 15)) >> 8) / (1 << 24);
}

} // namespace qd::clips
