/*
 * Carries numbered JSON requests over one WebSocket and matches the replies to them by id. Open
 * dials or joins the running attempt, and Establish settles it. Receive hands messages with an
 * "op" to subscribers and the others to the request that waits for them. A failed attempt, a lost
 * connection and Close all end in Drop, which answers whatever is still outstanding.
 */
#include "platform/services/web/request_socket.h"

#include <QPointer>
#include <QWebSocket>

#include "platform/runtime/console.h"
#include "platform/services/web/posted.h"

namespace qd {
namespace {

constexpr Seconds RedialDelay = 1s;

RequestSocket::Reply NoConnection() {
    return std::unexpected(RequestSocket::Failure{0, "No connection"});
}

} // namespace

RequestSocket::RequestSocket(const BackendAddress& address, const QString& path, Redial redial)
    : _url(QString::fromStdString(address.Url) + path), _redialing(redial) {
    _url.setScheme(_url.scheme() == "https" ? "wss" : "ws");
}

Task<bool> RequestSocket::Open() {
    if (_isOpen.Value()) return Posted(true);
    // Callers during an attempt share its result. While a redial is waiting there is no attempt,
    // so Open dials at once.
    if (!_attempt) Dial();
    return _attempt->Result.GetTask();
}

void RequestSocket::Close() {
    // Drop may schedule a redial, so the release has to come after it.
    if (_socket) Drop();
    _redial.Release();
}

Task<RequestSocket::Reply> RequestSocket::Request(Json request) {
    if (!_isOpen.Value()) return Posted(NoConnection());
    // Ids start at 1, which leaves 0 free to stand for no id in Receive.
    request["id"] = ++_lastRequestId;
    _socket->sendTextMessage(QString::fromStdString(ToJsonText(request)));
    return _requests[_lastRequestId].Result.GetTask();
}

void RequestSocket::Dial() {
    // Cancels a waiting redial, which would otherwise dial a second socket over this one.
    _redial.Release();
    _attempt = Attempt{};
    _socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &_context);

    QObject::connect(_socket, &QWebSocket::connected, &_context, [this] { Guarded([&] { Establish(); }); });
    QObject::connect(_socket, &QWebSocket::textMessageReceived, &_context,
                     [this](const QString& text) { Guarded([&] { Receive(text.toStdString()); }); });

    // One loss may raise both signals, and the second must not end the socket that has taken this one's place.
    const auto drop = [this, socket = QPointer(_socket)] {
        if (socket && socket == _socket) Guarded([&] { Drop(); });
    };
    QObject::connect(_socket, &QWebSocket::disconnected, &_context, drop, Qt::QueuedConnection);
    QObject::connect(_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &_context, drop,
                     Qt::QueuedConnection);
    _socket->open(_url);
}

void RequestSocket::Establish() {
    const Attempt attempt = *std::exchange(_attempt, std::nullopt);
    // Set before the attempt completes, so that whoever awaited Open can send a request straight
    // away.
    _isOpen.Set(true);
    attempt.Result.Complete(true);
}

void RequestSocket::Drop() {
    _socket->disconnect(&_context);
    // Close may be called from a message handler, inside the socket's own signal, so the deletion
    // is put off.
    std::exchange(_socket, nullptr)->deleteLater();
    if (_redialing == Redial::ByItself) After(_redial, RedialDelay, [this] { Dial(); });

    // Both are moved out before anyone is told, so that a listener that calls Open again does not
    // have its new attempt failed along with the old one.
    const auto unanswered = std::exchange(_requests, {});
    const auto attempt = std::exchange(_attempt, std::nullopt);
    _isOpen.Set(false);
    _dropped.Execute();
    if (attempt) attempt->Result.Complete(false);
    for (const auto& [id, request] : unanswered) request.Result.Complete(NoConnection());
}

void RequestSocket::Receive(const std::string& text) {
    const Json message = Json::parse(text, nullptr, false);
    if (!message.is_object()) return Console::Write(LogType::Warning, "Unreadable message from the backend");
    if (message.contains("op")) return _messages.Execute(message);

    // Extracting removes the entry, so a second reply with the same id finds nothing and is
    // ignored.
    const auto request = _requests.extract(message.value("id", Json()).is_number() ? message["id"].get<int>() : 0);
    if (!request) return;
    const Completion<Reply>& result = request.mapped().Result;
    if (message.value("ok", false)) result.Complete(Reply(std::in_place, message.value("value", Json())));
    else result.Complete(std::unexpected(Failure{message.value("code", 0), message.value("message", "")}));
}

} // namespace qd
