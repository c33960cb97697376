#pragma once

#include <QObject>
#include <QUrl>

#include "platform/services/backend_address.h"
#include "platform/services/time/network_time.h"

namespace qd {

class SntpClient final : public INetworkTime {
public:
    explicit SntpClient(const BackendAddress& address) : _server(QString::fromStdString(address.Url)) {}

    std::string Host() const override { return _server.host().toStdString(); }
    Task<std::expected<NetworkTimeReply, std::string>> Query() override;

private:
    const QUrl _server;
    /// The parent of the sockets of running queries.
    QObject _queries;
};

} // namespace qd
