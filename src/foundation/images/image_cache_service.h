#pragma once

#include "foundation/images/image_backend_client.h"

namespace qd {

/// Remote pictures such as avatars. It keeps none: every request downloads again.
class ImageCacheService : public Owner {
public:
    explicit ImageCacheService(IImageBackendClient& client);

    /// The container's steps; with nothing kept, there is nothing to set up or to end.
    void Initialize() {}
    void Dispose() {}

    /// A failure is logged. Throws for an empty URL.
    Task<ImageResult> GetImageAsTexture(std::string url);

private:
    IImageBackendClient& _client;
};

} // namespace qd
