#include "platform/services/time/sntp_client.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include "platform/runtime/console.h"
#include "platform/runtime/random.h"
#include "platform/runtime/worker.h"
#include "platform/services/time/sntp_packet.h"

namespace qd {
namespace {

using namespace Sntp;
using Outcome = std::expected<NetworkTimeReply, std::string>;

constexpr int StandardPort = 123;
constexpr auto TimeOut = 3s;
constexpr int MostExchanges = 8;
constexpr Seconds GoodRoundTrip = 10ms;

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
    SntpQuery(const QUrl& server, Random& random, QObject* parent) : QUdpSocket(parent) {
        connect(this, &QUdpSocket::connected, this, &SntpQuery::Ask);
        connect(this, &QUdpSocket::readyRead, this, &SntpQuery::Receive);
        connect(
            this, &QUdpSocket::errorOccurred, this, [this] { Finish(std::unexpected(errorString().toStdString())); },
            Qt::QueuedConnection);
        QTimer::singleShot(TimeOut, this, [this] { Finish(std::unexpected("The time server did not answer")); });
        const auto port = static_cast<quint16>(server.port(StandardPort));
        QHostInfo::lookupHost(server.host(), this, [this, &random, port](const QHostInfo& host) {
            if (host.addresses().isEmpty()) return Finish(std::unexpected(host.errorString().toStdString()));
            connectToHost(random.Pick(host.addresses()), port);
        });
    }

    Task<Outcome> Result() const { return _result.GetTask(); }

private:
    void Ask() {
        ++_exchanges;
        _sentAt = Now();
        write(RequestPacket(_sentAt));
    }

    /// A reply that waited for a busy frame is off by half that wait, so the quickest of a few exchanges counts.
    void Receive() {
        const Outcome reply = ReadReply(receiveDatagram().data(), _sentAt);
        if (const Seconds roundTrip = Between(_sentAt, Now()); reply && roundTrip < _bestRoundTrip) {
            _best = *reply;
            _bestRoundTrip = roundTrip;
        }
        if (reply && _bestRoundTrip > GoodRoundTrip && _exchanges < MostExchanges) Ask();
        else Finish(reply);
    }

    void Finish(const Outcome& last) {
        deleteLater();
        Guarded([&] { _result.Complete(_best ? *_best : last); });
    }

    const Completion<Outcome> _result;
    const PendingWork _pending;
    int _exchanges = 0;
    Timestamp _sentAt = 0;
    std::optional<NetworkTimeReply> _best;
    Seconds _bestRoundTrip = Seconds::max();
};

} // namespace

Task<Outcome> SntpClient::Query() {
    return (new SntpQuery(_server, _random, &_queries))->Result();
}

} // namespace qd
