#include "local_backend/net/sntp_responder.h"

#include <QNetworkDatagram>
#include <QtEndian>

#include "platform/runtime/clock.h"

namespace qd::server {
namespace {

constexpr qsizetype PacketSize = 48;
constexpr int ModeMask = 0b111;
constexpr int VersionMask = 0b111'000;
constexpr int ClientMode = 3;
constexpr int ServerMode = 4;
constexpr char Stratum = 2;

// Where the packet's four timestamps start.
constexpr int ReferenceAt = 16;
constexpr int OriginAt = 24;
constexpr int ReceiveAt = 32;
constexpr int TransmitAt = 40;
constexpr int TimestampSize = 8;

/// Seconds since 1900, with 32 bits of fraction.
quint64 ToTimestamp(DateTime time) {
    using namespace std::chrono;
    const auto sinceEra = floor<microseconds>(time) - sys_days(1900y / January / 1);
    const quint64 whole = floor<seconds>(sinceEra).count();
    const quint64 micros = (sinceEra % 1s).count();
    return whole << 32 | (micros << 32) / 1'000'000;
}

QByteArray ReplyTo(const QByteArray& request) {
    QByteArray reply(PacketSize, '\0');
    reply[0] = static_cast<char>((request[0] & VersionMask) | ServerMode);
    reply[1] = Stratum;
    reply.replace(OriginAt, TimestampSize, request.mid(TransmitAt, TimestampSize));
    const quint64 now = ToTimestamp(Time::UtcNow());
    for (const int at : {ReferenceAt, ReceiveAt, TransmitAt}) qToBigEndian(now, reply.data() + at);
    return reply;
}

} // namespace

SntpResponder::SntpResponder() {
    QObject::connect(&_socket, &QUdpSocket::readyRead, &_socket, [this] { AnswerPending(); });
}

bool SntpResponder::Listen(quint16 port) {
    return _socket.bind(QHostAddress::LocalHost, port, QUdpSocket::DontShareAddress);
}

void SntpResponder::AnswerPending() {
    while (_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _socket.receiveDatagram(PacketSize);
        const QByteArray request = datagram.data();
        if (request.size() == PacketSize && (request[0] & ModeMask) == ClientMode) {
            _socket.writeDatagram(datagram.makeReply(ReplyTo(request)));
        }
    }
}

} // namespace qd::server
