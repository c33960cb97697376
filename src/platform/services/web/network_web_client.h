#pragma once

#include <chrono>
#include <memory>

#include "platform/services/web/web_client.h"

class QNetworkAccessManager;

namespace qd {

/// What a server may take of a request: one that stalls, trickles or sends without end must not hold the game
/// or fill its memory. The largest answer, a clip, is a few megabytes.
struct WebLimits {
    /// With no byte coming in.
    std::chrono::milliseconds Idle{10'000};
    std::chrono::milliseconds Whole{30'000};
    qint64 MaxBodyBytes = 16 << 20;
};

class NetworkWebClient final : public IWebClient {
public:
    explicit NetworkWebClient(WebLimits limits = {});
    ~NetworkWebClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    WebLimits _limits;
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace qd
