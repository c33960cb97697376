#pragma once

#include <QQuickImageProvider>
#include <filesystem>
#include <optional>

namespace qd {

/// The file of an image address: art/<address> as SVG, PNG or JPEG.
std::optional<std::filesystem::path> FindArt(std::string_view address);

/// Serves "image://art/<address>?width=n&height=n&tint=rrggbb": the art drawn for that many pixels, its colours
/// multiplied by the tint. Each part of the query may be left out.
class ArtProvider final : public QQuickImageProvider {
public:
    ArtProvider() : QQuickImageProvider(Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace qd
