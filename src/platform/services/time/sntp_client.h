#pragma once

#include <QUrl>

#include "platform/services/backend_address.h"
#include "platform/services/time/network_time.h"

namespace qd {

class Random;

/// Asks one of the server's addresses, picked at random, so that a pool of servers shares the load, once a query.
class SntpClient final : public INetworkTime, public Owner {
public:
    SntpClient(const BackendAddress& address, Random& random)
        : _server(QString::fromStdString(address.Url)), _random(random) {}

    std::string Host() const override { return _server.host().toStdString(); }
    Task<std::expected<NetworkTimeReply, std::string>> Query() override;

private:
    const QUrl _server;
    Random& _random;
};

} // namespace qd
