#include "local_backend/net/http_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <list>

#include "local_backend/core/refusal.h"
#include "local_backend/net/router.h"

namespace qd::server {
namespace {

constexpr qint64 MaxRequestBytes = 512 * 1024;
/// HTTP connections kept at once: well below the process's limit on open files, which a crowd of idle connections
/// would otherwise reach.
constexpr int MaxConnections = 256;

/// Qt's server buffers a request of any size, and keeps a connection that sends nothing for ever. This socket takes
/// an oversized request away from it, and closes a connection that has not sent a whole request for a while.
class GuardedSocket : public QTcpSocket {
public:
    GuardedSocket(QObject* parent, std::chrono::milliseconds patience) : QTcpSocket(parent) {
        // Connected before the server's own slot, so it sees the bytes first.
        _guard = connect(this, &QTcpSocket::readyRead, this, [this] {
            _requestBytes += bytesAvailable();
            if (_requestBytes > MaxRequestBytes) Reject();
        });
        connect(this, &QTcpSocket::disconnected, this, [this] {
            if (_leaving) std::exchange(_leaving, {})();
        });
        _patience.setSingleShot(true);
        connect(&_patience, &QTimer::timeout, this, &QTcpSocket::abort);
        _patience.start(patience);
    }

    void RequestEnded() {
        _requestBytes = 0;
        _patience.start();
    }
    /// From here on the socket services watch it.
    void BecomeWebSocket() {
        disconnect(_guard);
        _patience.stop();
        if (_leaving) std::exchange(_leaving, {})();
    }
    /// Called once, when the socket closes or becomes a WebSocket, unless cleared before.
    void OnLeavingHttp(std::function<void()> leaving) { _leaving = std::move(leaving); }

private:
    void Reject() {
        disconnect(this, &QTcpSocket::readyRead, nullptr, nullptr);
        if (isTransactionStarted()) commitTransaction();
        // Closing with bytes unread would reset the connection before the peer has the answer.
        connect(this, &QTcpSocket::readyRead, this, [this] { skip(bytesAvailable()); });
        const std::string body = ErrorResponse("", {Reason::InvalidRequest, "The request is too large"}).Body;
        write(QByteArray::fromStdString(fmt::format("HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\n"
                                                    "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
                                                    body.size(), body)));
    }

    QMetaObject::Connection _guard;
    qint64 _requestBytes = 0;
    QTimer _patience;
    std::function<void()> _leaving;
};

class GuardedListener : public QTcpServer {
public:
    explicit GuardedListener(std::chrono::milliseconds patience) : _patience(patience) {}
    // The sockets are its children, and outlive the list they would take themselves out of.
    ~GuardedListener() override {
        for (GuardedSocket* socket : _waiting) socket->OnLeavingHttp({});
    }

private:
    void incomingConnection(qintptr descriptor) override {
        // A crowd of idle connections gives way to a new one, oldest first; sockets are watched by their services.
        if (std::ssize(_waiting) == MaxConnections) {
            GuardedSocket* const oldest = _waiting.front();
            oldest->OnLeavingHttp({});
            _waiting.pop_front();
            oldest->abort();
        }
        auto* socket = new GuardedSocket(this, _patience);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->OnLeavingHttp([this, entry = _waiting.insert(_waiting.end(), socket)] { _waiting.erase(entry); });
        addPendingConnection(socket);
    }

    const std::chrono::milliseconds _patience;
    /// The HTTP connections, oldest first.
    std::list<GuardedSocket*> _waiting;
};

HttpRequest ToRequest(const QHttpServerRequest& request) {
    constexpr QByteArrayView Bearer = "Bearer ";
    const QByteArray authorization = request.value("Authorization");
    HttpRequest result{.Path = request.url().path().toStdString(),
                       .SessionTicket = request.value("X-SessionTicket").toStdString(),
                       .Body = request.body().toStdString()};
    if (request.method() == QHttpServerRequest::Method::Get) result.Verb = Method::Get;
    if (request.method() == QHttpServerRequest::Method::Post) result.Verb = Method::Post;
    if (authorization.startsWith(Bearer)) {
        result.BearerToken = authorization.mid(Bearer.size()).toStdString();
    }
    return result;
}

} // namespace

HttpServer::HttpServer(Handler handler) : _handler(std::move(handler)) {
    connect(this, &HttpServer::newWebSocketConnection, this, &HttpServer::HandOverWebSockets);
}

quint16 HttpServer::Listen(quint16 port, std::chrono::milliseconds patience) {
    qDeleteAll(servers());
    auto listener = std::make_unique<GuardedListener>(patience);
    if (!listener->listen(QHostAddress::LocalHost, port)) return 0;
    const quint16 bound = listener->serverPort();
    bind(listener.release());
    return bound;
}

void HttpServer::AcceptWebSockets(const QString& path, SocketHandler handler) {
    _socketHandlers[path] = std::move(handler);
}

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    auto* guarded = static_cast<GuardedSocket*>(socket);
    guarded->RequestEnded();
    if (request.value("Upgrade").toLower() == "websocket") {
        if (!_socketHandlers.contains(request.url().path())) return false;
        guarded->BecomeWebSocket();
        return true;
    }
    const HttpRequest message = ToRequest(request);
    const Fault fault = _faults ? _faults(message) : Fault::None;
    if (fault == Fault::Refuse) {
        socket->abort();
        return true;
    }
    const HttpResponse response = fault == Fault::ServerError
                                      ? ErrorResponse(message.Path, Refusal(Reason::InternalError, "Injected fault"))
                                      : Answer(message);
    // Half an answer reads as JSON that breaks off.
    const std::string half = response.Body.substr(0, response.Body.size() / 2);
    if (fault == Fault::LoseAnswer) {
        socket->write(QByteArray::fromStdString(
            fmt::format("HTTP/1.1 {} Answer\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", response.Status,
                        response.ContentType, response.Body.size(), half)));
        socket->disconnectFromHost();
        return true;
    }
    makeResponder(request, socket)
        .write(QByteArray::fromStdString(fault == Fault::Garble ? half : response.Body),
               QByteArray::fromStdString(response.ContentType),
               static_cast<QHttpServerResponder::StatusCode>(response.Status));
    // Qt's server keeps the connection open whatever the client asked for.
    if (request.value("Connection").toLower() == "close") socket->disconnectFromHost();
    return true;
}

void HttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

HttpResponse HttpServer::Answer(const HttpRequest& request) {
    try {
        return _handler(request);
    } catch (const std::exception&) {
        return ErrorResponse(request.Path, CurrentRefusal());
    }
}

void HttpServer::HandOverWebSockets() {
    while (auto socket = nextPendingWebSocketConnection()) {
        const auto handler = _socketHandlers.find(socket->requestUrl().path());
        if (handler != _socketHandlers.end()) handler->second(std::move(socket));
    }
}

} // namespace qd::server
