/*
 * Answers web requests inside the process: a request is logged, held for the latency, then met
 * with a replacement body or the shipped asset.
 */
#include "support/clip_host.h"

#include "platform/runtime/assets.h"
#include "platform/runtime/timers.h"

namespace qd {

std::string ClipHost::Address(const std::string& file) {
    return Origin + ("/clips/" + file);
}

std::string ClipHost::Shipped(const std::string& file) {
    return Assets::Find("clips/" + file) ? Assets::ReadText("clips/" + file) : "";
}

Task<HttpResponse> ClipHost::Send(HttpRequest request) {
    const std::string folder = Address("");
    const std::string file = request.Url.starts_with(folder) ? request.Url.substr(folder.size()) : request.Url;
    Requested.push_back(file);
    // Logged before this wait, a request shows in `Requested` while still pending; `Replaced` is
    // read after it, so a change made meanwhile counts.
    co_await Delay(Latency);

    std::string body = Replaced.contains(file) ? Replaced.at(file) : Shipped(file);
    if (body.empty()) co_return HttpResponse{WebRequestResult::ProtocolError, 404, "", "Not Found"};
    co_return HttpResponse{WebRequestResult::Success, 200, std::move(body)};
}

} // namespace qd
