/*
 * Passes picture requests on to the backend client, adding a check of the URL and a log line on
 * failure.
 */
#include "foundation/images/image_cache_service.h"

#include <QStandardPaths>
#include <filesystem>

#include "foundation/logging/logger.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("ImageCacheService");

} // namespace

ImageCacheService::ImageCacheService(IImageBackendClient& client) : _client(client) {
    // Where a cache would be kept; nothing is written there yet.
    const auto cachePath =
        std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString()) /
        "ImageCache";
    Log.Debug("Cache path: {}", cachePath.string());
}

Task<ImageResult> ImageCacheService::GetImageAsTexture(std::string url) {
    if (url.empty()) throw std::invalid_argument("url");
    // Passed as a copy, since the log line below still needs it.
    ImageResult image = co_await _client.GetImageAsTexture(url);
    // A failure still goes on to the caller, who has to handle the error.
    if (!image) Log.Error("Failed to download image from '{}': {}", url, image.error());
    co_return image;
}

} // namespace qd
