#include "foundation/images/remote_image_presenter.h"

#include "foundation/logging/logger.h"

namespace qd {

void RemoteImagePresenter::OnCreate() {
    OnRelease([this] { _latestRequest.Release(); });
    _url.Subscribe(*this, [this](const QString& url) {
        // A recycled row must show neither its last player's avatar nor one that is still on its way.
        _latestRequest.Release();
        _image = QImage();
        _loaded = false;
        // Other players choose these addresses, so none may name a local file.
        const QString scheme = QUrl(url).scheme();
        if (scheme == "http" || scheme == "https") FetchImage(_latestRequest, url.toStdString());
    });
}

Task<> RemoteImagePresenter::FetchImage(Owner&, std::string url) {
    const std::string logger = _logger.Value().toStdString();
    const std::string fetchError = _fetchError.Value().toStdString();
    const bool plain = logger.empty() || !fetchError.empty();
    const auto download = plain ? _client->GetImageAsTexture(url) : _images->GetImageAsTexture(url);
    const ImageResult result = co_await download;
    if (!result && !logger.empty()) {
        if (fetchError.empty()) Logging::GetLog(logger).Warn("Failed to download image {}: {}", url, result.error());
        else Logging::GetLog(logger).Error("{}{}", fetchError, result.error());
    }
    const QImage image = result.value_or(QImage());
    _image = image;
    _loaded = !image.isNull();
}

} // namespace qd
