#pragma once

#include <QUdpSocket>

namespace qd::server {

/// Tells the backend's time to SNTP clients on the loopback interface.
class SntpResponder {
public:
    SntpResponder();

    bool Listen(quint16 port);

private:
    void AnswerPending();

    QUdpSocket _socket;
};

} // namespace qd::server
