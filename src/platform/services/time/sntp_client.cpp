#include "platform/services/time/sntp_client.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include "platform/runtime/console.h"
#include "platform/runtime/worker.h"
#include "platform/services/time/sntp_packet.h"

namespace qd {
namespace {

using namespace Sntp;
using Outcome = std::expected<NetworkTimeReply, std::string>;

constexpr int StandardPort = 123;
constexpr auto TimeOut = 3s;

/// Right also across the wrap of the seconds in 2036.
Seconds Between(Timestamp from, Timestamp to) {
    return Seconds(static_cast<double>(static_cast<qint64>(to - from)) * 0x1p-32);
}

QByteArray RequestPacket(Timestamp sentAt) {
    QByteArray packet(PacketSize, 0);
    packet[0] = Version4 | ClientMode;
    qToBigEndian(sentAt, packet.data() + TransmitAt);
    return packet;
}

Outcome ReadReply(const QByteArray& packet, Timestamp sentAt) {
    const auto timestamp = [&](qsizetype at) { return qFromBigEndian<Timestamp>(packet.data() + at); };
    if (packet.size() < PacketSize || (packet[0] & ModeMask) != ServerMode || packet[StratumAt] == 0 ||
        timestamp(OriginAt) != sentAt)
        return std::unexpected("No valid reply from the time server");

    const Seconds offset = (Between(sentAt, timestamp(ReceiveAt)) + Between(Now(), timestamp(TransmitAt))) / 2;
    const Seconds rootDelay(qFromBigEndian<qint32>(packet.data() + RootDelayAt) * 0x1p-16);
    return NetworkTimeReply{std::chrono::round<TimeSpan>(offset), rootDelay};
}

class SntpQuery final : public QUdpSocket {
public:
    SntpQuery(const QUrl& server, QObject* parent) : QUdpSocket(parent) {
        connect(this, &QUdpSocket::connected, this, [this] { write(RequestPacket(_sentAt = Now())); });
        connect(this, &QUdpSocket::readyRead, this, [this] { Finish(ReadReply(receiveDatagram().data(), _sentAt)); });
        connect(
            this, &QUdpSocket::errorOccurred, this, [this] { Finish(std::unexpected(errorString().toStdString())); },
            Qt::QueuedConnection);
        QTimer::singleShot(TimeOut, this, [this] { Finish(std::unexpected("The time server did not answer")); });
        connectToHost(server.host(), static_cast<quint16>(server.port(StandardPort)));
    }

    Task<Outcome> Result() const { return _result.GetTask(); }

private:
    void Finish(Outcome outcome) {
        deleteLater();
        Guarded([&] { _result.Complete(std::move(outcome)); });
    }

    const Completion<Outcome> _result;
    const PendingWork _pending;
    Timestamp _sentAt = 0;
};

} // namespace

Task<Outcome> SntpClient::Query() {
    return (new SntpQuery(_server, &_queries))->Result();
}

} // namespace qd
