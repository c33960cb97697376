/*
 * Downloads a picture and decodes it, reporting a failed request and an undecodable answer alike
 * as a logged BackendError.
 */
#include "backend/http/image_backend_client.h"

#include "backend/http/backend_error_factory.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("ImageBackendClient");
} // namespace

Task<ImageResult> ImageBackendClient::GetImageAsTexture(std::string url) {
    HttpResponse response = co_await _web.Send({.Url = url});
    if (response.Succeeded()) {
        if (const auto image = QImage::fromData(QByteArrayView(response.Response)); !image.isNull()) co_return image;
        // The body is dropped so that its bytes do not become the error message; the factory then
        // goes by the status.
        response = {WebRequestResult::ProtocolError, response.StatusCode, {}, "The answer is not a picture"};
    }
    co_return std::unexpected(BackendErrorFactory::CreateAndLog(Log, response, "GetImageAsTexture"));
}

} // namespace qd
