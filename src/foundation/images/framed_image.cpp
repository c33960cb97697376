/*
 * Paints a picture as the brush of a polygon, so that the outline does the clipping. Each paint
 * takes the given image or else the placeholder's art, crops it to the item's proportions and
 * scales it to device pixels.
 */
#include "foundation/images/framed_image.h"

#include <QPainter>

#include "platform/engine/art_provider.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

QImage DrawArt(const QString& address, QSize pixels) {
    QSize drawn;
    const QString id = address + QString("?width=%1&height=%2").arg(pixels.width()).arg(pixels.height());
    QImage art = ArtProvider().requestImage(id, &drawn, {});
    if (art.isNull()) Console::Write(LogType::Error, "Invalid address " + address.toStdString() + ".");
    return art;
}

QPolygonF Outline(QSizeF size, bool hexagonal) {
    if (!hexagonal) return QRectF({}, size);
    const qreal w = size.width(), h = size.height();
    return QList<QPointF>{{w / 2, 0}, {w, h / 4}, {w, h * 3 / 4}, {w / 2, h}, {0, h * 3 / 4}, {0, h / 4}};
}

} // namespace

FramedImage::FramedImage() {
    setAntialiasing(true);
    connect(this, &FramedImage::changed, this, [this] { update(); });
}

void FramedImage::paint(QPainter* painter) {
    const QSize pixels = painter->deviceTransform().mapRect(boundingRect()).size().toSize();
    if (pixels.isEmpty()) return;
    auto source = _image.value<QImage>();
    if (source.isNull() && !_placeholder.isEmpty()) source = DrawArt(_placeholder, pixels);
    if (source.isNull()) return;

    // The largest centred part with the item's shape: for 100×100 pixels, a 400×200 source gives a
    // 200×200 crop at (100, 0). Extreme proportions still leave one pixel each way.
    const QSize crop = pixels.scaled(source.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((source.width() - crop.width()) / 2, (source.height() - crop.height()) / 2);
    QBrush brush(source.copy({corner, crop}).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Brings the brush back from device pixels to item units, in which the polygon is drawn.
    brush.setTransform(QTransform::fromScale(width() / pixels.width(), height() / pixels.height()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawPolygon(Outline(size(), _hexagonal));
}

} // namespace qd
