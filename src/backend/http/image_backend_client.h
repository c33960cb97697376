#pragma once

#include "foundation/images/image_backend_client.h"
#include "platform/services/web/web_client.h"

namespace qd {

/// Pictures come from anywhere, so they are fetched past the interceptors, without a token.
class ImageBackendClient final : public IImageBackendClient, public Owner {
public:
    explicit ImageBackendClient(IWebClient& web) : _web(web) {}

    Task<ImageResult> GetImageAsTexture(std::string url) override;

private:
    IWebClient& _web;
};

} // namespace qd
