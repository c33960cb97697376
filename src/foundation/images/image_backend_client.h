/*
 * Declares the download of a picture by its URL, which ends in either a `QImage` or a
 * `BackendError`.
 */
#pragma once

#include <QImage>
#include <expected>

#include "foundation/errors/backend_error.h"
#include "platform/runtime/task.h"

namespace qd {

using ImageResult = std::expected<QImage, BackendError>;

class IImageBackendClient {
public:
    virtual ~IImageBackendClient() = default;
    virtual Task<ImageResult> GetImageAsTexture(std::string url) = 0;
};

} // namespace qd
