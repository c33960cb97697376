#include "foundation/images/image_cache_service.h"

#include "foundation/logging/logger.h"

namespace qd {

Task<ImageResult> ImageCacheService::GetImageAsTexture(std::string url) {
    if (url.empty()) throw std::invalid_argument("url");
    ImageResult image = co_await _client.GetImageAsTexture(url);
    if (!image)
        Logging::GetLog("ImageCacheService").Error("Failed to download image from '{}': {}", url, image.error());
    co_return image;
}

} // namespace qd
