#include "platform/services/time/sntp_client.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

#include "platform/runtime/random.h"
#include "platform/runtime/worker.h"
#include "platform/services/time/sntp_packet.h"

namespace qd {
namespace {

using namespace Sntp;
using Outcome = std::expected<NetworkTimeReply, std::string>;
using Steady = std::chrono::steady_clock;

constexpr int StandardPort = 123;
constexpr auto TimeOut = 3s;

/// Right also across the wrap of the seconds in 2036.
Seconds Between(Timestamp from, Timestamp to) {
    return Seconds(static_cast<double>(static_cast<qint64>(to - from)) * 0x1p-32);
}

/// What one exchange on the worker gives: the reply, and how long after the start it was sent and received.
struct Exchange {
    QByteArray Reply;
    TimeSpan SentAfter{}, ReceivedAfter{};
};

TimeSpan Since(Steady::time_point start) {
    return std::chrono::duration_cast<TimeSpan>(Steady::now() - start);
}

/// Resolves the host, asks the address at `pick` (0 to 1) of its addresses, and waits for the answer. The packet
/// carries the device's time when it leaves, `startedAt` and the time taken so far.
std::expected<Exchange, std::string> Ask(const QString& host, quint16 port, float pick, DateTime startedAt) {
    const Steady::time_point start = Steady::now();
    const QHostInfo info = QHostInfo::fromName(host);
    const QList<QHostAddress> addresses = info.addresses();
    if (addresses.isEmpty()) return std::unexpected(info.errorString().toStdString());
    const auto index =
        std::min(static_cast<qsizetype>(pick * static_cast<float>(addresses.size())), addresses.size() - 1);

    QUdpSocket socket;
    socket.connectToHost(addresses.at(index), port);
    if (!socket.waitForConnected(std::chrono::milliseconds(TimeOut).count()))
        return std::unexpected(socket.errorString().toStdString());
    Exchange exchange;
    exchange.SentAfter = Since(start);
    QByteArray request(PacketSize, 0);
    request[0] = Version4 | ClientMode;
    qToBigEndian(ToTimestamp(startedAt + exchange.SentAfter), request.data() + TransmitAt);
    socket.write(request);
    if (!socket.waitForReadyRead(static_cast<int>(std::chrono::milliseconds(TimeOut).count())))
        return std::unexpected(socket.error() == QAbstractSocket::SocketTimeoutError
                                   ? "The time server did not answer"
                                   : socket.errorString().toStdString());
    exchange.ReceivedAfter = Since(start);
    exchange.Reply = socket.receiveDatagram().data();
    return exchange;
}

Outcome ReadReply(const Exchange& exchange, DateTime startedAt) {
    const QByteArray& packet = exchange.Reply;
    const auto timestamp = [&](qsizetype at) { return qFromBigEndian<Timestamp>(packet.data() + at); };
    const Timestamp sentAt = ToTimestamp(startedAt + exchange.SentAfter);
    if (packet.size() < PacketSize || (packet[0] & ModeMask) != ServerMode || packet[StratumAt] == 0 ||
        timestamp(OriginAt) != sentAt)
        return std::unexpected("No valid reply from the time server");

    const Timestamp receivedAt = ToTimestamp(startedAt + exchange.ReceivedAfter);
    const Seconds offset = (Between(sentAt, timestamp(ReceiveAt)) + Between(receivedAt, timestamp(TransmitAt))) / 2;
    const Seconds rootDelay(qFromBigEndian<qint32>(packet.data() + RootDelayAt) * 0x1p-16);
    return NetworkTimeReply{std::chrono::round<TimeSpan>(offset), rootDelay};
}

} // namespace

/// Only the name's resolution and the exchange run on a worker; the device's time is read here, and the worker
/// measures how long after that it sent and received.
Task<Outcome> SntpClient::Query() {
    const QString host = _server.host();
    const auto port = static_cast<quint16>(_server.port(StandardPort));
    const float pick = _random.Value();
    const DateTime startedAt = Time::UtcNow();
    const auto exchange =
        co_await RunOnWorker(*this, [host, port, pick, startedAt] { return Ask(host, port, pick, startedAt); });
    if (!exchange) co_return std::unexpected(exchange.error());
    co_return ReadReply(*exchange, startedAt);
}

} // namespace qd
