#pragma once

#include <QAbstractHttpServer>
#include <chrono>
#include <functional>
#include <map>

#include "local_backend/net/http_message.h"

namespace qd::server {

/// HTTP and WebSockets on one loopback port, with a limit on the size of a request.
class HttpServer : public QAbstractHttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    using SocketHandler = std::function<void(std::unique_ptr<QWebSocket>)>;
    /// Chooses the fault of each HTTP request, WebSocket upgrades aside.
    using FaultPlan = std::function<Fault(const HttpRequest&)>;

    /// An exception out of `handler` becomes an error answer.
    explicit HttpServer(Handler handler);

    /// Gives the port, or 0 when it is taken. Listening again gives up the port held before. A connection that
    /// sends no whole request for `patience` is closed.
    quint16 Listen(quint16 port, std::chrono::milliseconds patience);
    void AcceptWebSockets(const QString& path, SocketHandler handler);
    /// For tests only; an empty plan ends the faults.
    void InjectFaults(FaultPlan plan) { _faults = std::move(plan); }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
    HttpResponse Answer(const HttpRequest& request);
    void HandOverWebSockets();

    Handler _handler;
    FaultPlan _faults;
    std::map<QString, SocketHandler> _socketHandlers;
};

} // namespace qd::server
