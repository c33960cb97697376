/*
 * Answers SNTP clients over UDP. Each arrival signal drains the socket's queue, and a datagram of
 * the right size and mode gets a reply built from its own bytes and the current time.
 */
#include "local_backend/net/sntp_responder.h"

#include <QNetworkDatagram>
#include <QtEndian>

#include "platform/services/time/sntp_packet.h"

namespace qd::server {
namespace {

using namespace Sntp;

constexpr char Stratum = 2;

QByteArray ReplyTo(const QByteArray& request) {
    QByteArray reply(PacketSize, '\0');
    reply[0] = static_cast<char>((request[0] & VersionMask) | ServerMode);
    reply[StratumAt] = Stratum;
    // The client's transmit time goes back untouched as the origin time, by which the client pairs
    // the reply with its request.
    reply.replace(OriginAt, sizeof(Timestamp), request.mid(TransmitAt, sizeof(Timestamp)));
    const Timestamp now = Now();
    // One clock reading fills all three fields, so the reply shows no processing time.
    for (const qsizetype at : {ReferenceAt, ReceiveAt, TransmitAt}) qToBigEndian(now, reply.data() + at);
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
    // Qt may not signal again while a datagram is left unread, so the queue is emptied each time.
    while (_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = _socket.receiveDatagram(PacketSize);
        const QByteArray request = datagram.data();
        // A longer datagram was cut to PacketSize on receipt and passes; a shorter one is dropped
        // before its first byte is read.
        if (request.size() == PacketSize && (request[0] & ModeMask) == ClientMode) {
            _socket.writeDatagram(datagram.makeReply(ReplyTo(request)));
        }
    }
}

} // namespace qd::server
