#include "platform/engine/art_provider.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <array>
#include <mutex>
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

QImage Draw(const QString& file, QSize wanted) {
    return file.endsWith(".svg") ? DrawSvg(file, wanted) : QImage(file);
}

void Tint(QImage& image, QColor tint) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A table for each channel: a division for each of 256 values, not for every pixel.
    std::array<std::array<std::uint8_t, 256>, 3> scaled{};
    const std::array<int, 3> by{tint.red(), tint.green(), tint.blue()};
    for (std::size_t channel = 0; channel < 3; ++channel)
        for (int value = 0; value < 256; ++value)
            scaled[channel][static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(value * by[channel] / 255);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(scaled[0][qRed(pixel)], scaled[1][qGreen(pixel)], scaled[2][qBlue(pixel)], qAlpha(pixel));
}

/// Tinted copies of one picture share a single drawing of it: a glow or rays in a handful of colours cost one draw.
/// Guarded, since pictures that load asynchronously are requested from Qt's loading thread.
class Drawings {
public:
    QImage Get(const QString& path, QSize wanted) {
        const QString key = QStringLiteral("%1@%2x%3").arg(path).arg(wanted.width()).arg(wanted.height());
        {
            const std::scoped_lock lock(_mutex);
            if (const QImage* drawn = _drawn.object(key)) return *drawn;
        }
        QImage image = Draw(path, wanted);
        const std::scoped_lock lock(_mutex);
        _drawn.insert(key, new QImage(image), static_cast<qsizetype>(image.sizeInBytes() / 1024));
        return image;
    }

private:
    std::mutex _mutex;
    /// In KiB: enough for every tinted picture of a page, little beside the textures themselves.
    QCache<QString, QImage> _drawn{8 * 1024};
};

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
    const QColor tint('#' + query.queryItemValue("tint"));
    const bool tinted = tint.isValid() && tint != Qt::white;
    static Drawings drawings;
    QImage image = tinted ? drawings.Get(path, wanted) : Draw(path, wanted);
    if (tinted) Tint(image, tint);
    *size = image.size();
    return image;
}

} // namespace qd
