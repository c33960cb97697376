#pragma once

#include <memory>

#include "platform/services/web/web_client.h"

class QNetworkAccessManager;

namespace qd {

class NetworkWebClient final : public IWebClient {
public:
    NetworkWebClient();
    ~NetworkWebClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace qd
