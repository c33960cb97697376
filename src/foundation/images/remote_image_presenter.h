#pragma once

#include "foundation/images/image_cache_service.h"
#include "platform/engine/presenter.h"

namespace qd {

/// The picture at the latest `url`; null until it has arrived, and when it cannot be had.
class RemoteImagePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QString, url)
    /// The name of the view's logger, which tells of a failed download; none for a view that tells nothing.
    QD_INPUT(QString, logger)
    /// When set, the picture is fetched by a plain web request, outside the cache, and a failure is logged as an
    /// error: this text followed by the request's error.
    QD_INPUT(QString, fetchError)
    QD_OUTPUT(QVariant, image)
    /// The picture has arrived.
    QD_OUTPUT(bool, loaded)

private:
    void OnCreate() override;
    Task<> FetchImage(Owner& request, std::string url);

    Inject<IImageBackendClient> _client{this};
    Inject<ImageCacheService> _images{this};
    Owner _latestRequest;
};

} // namespace qd
