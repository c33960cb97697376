#include "foundation/images/remote_image_presenter.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("RemoteImagePresenter");

} // namespace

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
    const bool logFailure = _logFailure.Value();
    const auto download = logFailure ? _images->GetImageAsTexture(url) : _client->GetImageAsTexture(url);
    const ImageResult result = co_await download;
    if (!result && logFailure) Log.Warn("Failed to download image {}: {}", url, result.error());
    const QImage image = result.value_or(QImage());
    _image = image;
    _loaded = !image.isNull();
}

} // namespace qd
