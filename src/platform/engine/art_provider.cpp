#include "platform/engine/art_provider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <span>

#include "platform/runtime/assets.h"

namespace qd {
namespace {

/// Covers `wanted`, so that the picture is sharp whether it is then fitted or cropped.
QImage DrawSvg(const QString& file, QSize wanted) {
    QSvgRenderer renderer(file);
    QSize size = renderer.defaultSize();
    if (wanted.width() > 0 || wanted.height() > 0)
        size.scale(wanted.expandedTo({1, 1}), Qt::KeepAspectRatioByExpanding);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

void Tint(QImage& image, QColor tint) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                      qBlue(pixel) * tint.blue() / 255, qAlpha(pixel));
}

} // namespace

std::optional<std::filesystem::path> FindArt(std::string_view address) {
    for (const char* extension : {".svg", ".png", ".jpg"})
        if (auto file = Assets::Find("art/" + std::string(address) + extension)) return file;
    return std::nullopt;
}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const QUrl url(id);
    const QUrlQuery query(url);
    const auto file = FindArt(url.path().toStdString());
    if (!file) return {};

    const QSize wanted(query.queryItemValue("width").toInt(), query.queryItemValue("height").toInt());
    const QString path = QString::fromStdString(*file);
    QImage image = file->extension() == ".svg" ? DrawSvg(path, wanted) : QImage(path);
    if (const QColor tint('#' + query.queryItemValue("tint")); tint.isValid() && tint != Qt::white) Tint(image, tint);
    *size = image.size();
    return image;
}

} // namespace qd
