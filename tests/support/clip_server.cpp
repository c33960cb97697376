/*
 * Serves assets over a loopback socket, where signals from the Qt event loop lead from a new
 * connection to one answer and a close.
 */
#include "support/clip_server.h"

#include <QTcpSocket>
#include <fmt/format.h>

#include "platform/runtime/assets.h"

namespace qd {

ClipServer::ClipServer() {
    // With no port given the system picks a free one, which `Address` reads back.
    _server.listen(QHostAddress::LocalHost);
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = _server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
    });
}

std::string ClipServer::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}/{}", _server.serverPort(), path);
}

void ClipServer::Answer(QTcpSocket& socket) {
    // Peeking leaves a partial head buffered, so the next `readyRead` sees it whole.
    if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n")) return;
    // "GET /clips/a.json HTTP/1.1" splits at its spaces; the second piece without its slash is
    // "clips/a.json".
    const std::string path = socket.readAll().split(' ').at(1).mid(1).toStdString();
    Requested.push_back(path);

    std::string body;
    if (Replaced.contains(path)) body = Replaced.at(path);
    else if (Assets::Find(path)) body = Assets::ReadText(path);
    socket.write(
        QByteArray::fromStdString(fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                              body.empty() ? "404 Not Found" : "200 OK", body.size(), body)));
    socket.disconnectFromHost();
}

} // namespace qd
