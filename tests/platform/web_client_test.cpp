/*
 * Runs the network web client against real servers on the loopback interface, each of which
 * misbehaves in its own way. A test hands the server a function that writes to the socket once a
 * request has arrived, fetches its address through one shared client, and checks which limit ended
 * the request by the error text.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/services/web/network_web_client.h"
#include "support/simulation.h"

namespace qd {
namespace {

using namespace std::chrono_literals;

/// A server that reads a request and then does what the test says with the socket.
class HostileServer {
public:
    // Listening without a port lets the system choose a free one, which Url reads back, so several
    // servers can live side by side.
    explicit HostileServer(std::function<void(QTcpSocket&)> answer) : _answer(std::move(answer)) {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* const socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                _answer(*socket);
            });
        });
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_server.serverPort()) + "/"; }

private:
    // Declared before the server, so it is destroyed after it and outlives the sockets that call
    // it.
    std::function<void(QTcpSocket&)> _answer;
    QTcpServer _server;
};

TEST(WebClient, AServerThatStallsTricklesOrFloodsIsCutShort) {
    Simulation simulation;
    // The limits are far enough apart for each server to hit its own: silence beyond 500 ms, a
    // whole request beyond 2 s, or a body beyond 1 MiB.
    NetworkWebClient web({.Idle = 500ms, .Whole = 2s, .MaxBodyBytes = 1 << 20});
    const auto fetch = [&](const HostileServer& server) { return simulation.Await(web.Send({server.Url()})); };

    const HostileServer silent([](QTcpSocket&) {});
    HttpResponse response = fetch(silent);
    EXPECT_EQ(response.Result, WebRequestResult::ConnectionError);
    EXPECT_EQ(response.Error, "The server stopped answering");

    // A byte every 100 ms keeps the idle limit of 500 ms from running out, while the promised
    // 100000 bytes would take hours, so the limit on the whole request has to end it. The timer is
    // a child of the socket and goes with it.
    const HostileServer trickling([](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        auto* const timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        timer->start(100);
    });
    response = fetch(trickling);
    EXPECT_EQ(response.Error, "The server took too long to answer");

    const QByteArray megabyte(1 << 20, 'x');
    // No length is announced, so the size shows only as the body arrives. The first chunk can fill
    // the limit exactly and the second passes it; nothing of the body is handed on.
    const HostileServer flooding([&](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\n\r\n");
        auto* const timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket, &megabyte] { socket.write(megabyte); });
        timer->start(10);
    });
    response = fetch(flooding);
    EXPECT_EQ(response.Error, "The answer is too large");
    EXPECT_TRUE(response.Response.empty());

    // The same client still answers normally after three requests that were cut short.
    const HostileServer honest(
        [](QTcpSocket& socket) { socket.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); });
    response = fetch(honest);
    EXPECT_TRUE(response.Succeeded()) << response.Error;
    EXPECT_EQ(response.Response, "ok");
}

} // namespace
} // namespace qd
