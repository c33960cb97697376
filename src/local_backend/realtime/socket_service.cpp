#include "local_backend/realtime/socket_service.h"

#include <QTimer>
#include <QWebSocket>
#include <sys/resource.h>

#include "local_backend/core/refusal.h"

namespace qd::server {
namespace {

constexpr quint64 MaxMessageBytes = 16 * 1024;
/// The game follows a handful of nodes at a time.
constexpr std::size_t MaxTopics = 64;
constexpr qint64 MaxUnsentBytes = 4 << 20;
/// The game keeps one socket of each kind open; a few more cover its reconnections.
constexpr std::ptrdiff_t MaxSocketsPerPlayer = 8;
/// Beyond this a new socket is turned away, so that those open, and the HTTP requests, go on being served.
constexpr std::size_t MaxSockets = 1000;
/// The descriptors kept for the HTTP connections (256 at most), the database and the files served.
constexpr rlim_t ReservedFiles = 320;

/// Both kinds of socket must fit beside the rest in the process's file limit, or at that limit nobody is answered.
std::size_t SocketBound() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return MaxSockets;
    return std::min<std::size_t>(MaxSockets, files.rlim_cur > ReservedFiles ? (files.rlim_cur - ReservedFiles) / 2 : 0);
}

/// Closed from the event loop, since the server may still be handing the socket over.
void Refuse(QWebSocket* socket, const char* reason) {
    QTimer::singleShot(0, socket,
                       [socket, reason] { socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason); });
}

} // namespace

void SocketService::Session::Send(const Json& message) {
    if (HeldBack) {
        HeldBack->push_back(message);
        return;
    }
    Unsent += Socket->sendTextMessage(QString::fromStdString(message.dump()));
    if (Unsent > MaxUnsentBytes) Socket->abort();
}

Json& SocketService::Session::Follow(const std::string& topic) {
    Require(Topics.size() < MaxTopics, Reason::Conflict, "The socket has too many subscriptions");
    return Topics[topic];
}

SocketService::~SocketService() {
    for (const Session& session : _sessions) session.Socket->disconnect(this);
}

void SocketService::DropConnections() {
    for (QWebSocket* socket : findChildren<QWebSocket*>()) socket->abort();
}

void SocketService::Accept(std::unique_ptr<QWebSocket> accepted) {
    QWebSocket* socket = accepted.release();
    socket->setParent(this);
    if (_sessions.size() >= SocketBound()) {
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        return Refuse(socket, "The server has too many connections");
    }
    socket->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(MaxMessageBytes);

    const auto session = _sessions.insert(_sessions.end(), Session{.Socket = socket});
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, session](const QString& text) { Receive(*session, text); });
    connect(socket, &QWebSocket::bytesWritten, this, [session](qint64 written) {
        // What is written counts the frames' headers too.
        session->Unsent = std::max<qint64>(0, session->Unsent - written);
    });
    QTimer::singleShot(_patience, socket, [socket, session] {
        if (session->Player.empty()) socket->abort();
    });
    // The session lasts until the socket's deletion, so it cannot vanish under a running broadcast.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, session] {
        Session ended = std::move(*session);
        _sessions.erase(session);
        SignOut(ended);
    });
}

void SocketService::Receive(Session& session, const QString& text) {
    Json reply{{"id", nullptr}};
    session.HeldBack.emplace();
    try {
        const Fields request = Fields::Parse(text.toStdString());
        reply["id"] = request.Raw().value("id", Json());
        Json value = Run(session, request);
        reply.update({{"ok", true}, {"value", std::move(value)}});
    } catch (const std::exception&) {
        const Refusal refusal = CurrentRefusal();
        reply.update({{"ok", false}, {"code", refusal.Code()}, {"message", refusal.what()}});
    }
    const auto following = std::exchange(session.HeldBack, std::nullopt);
    session.Send(reply);
    for (const Json& message : *following) session.Send(message);
}

Json SocketService::Run(Session& session, const Fields& request) {
    const std::string operation = request.Text("op");
    if (operation == "auth") return SignIn(session, request);
    // Checked each time, since the token may have expired or its account been deleted.
    _tokens.PlayerOf(_kind, session.Token);
    return Handle(session, operation, request);
}

Json SocketService::SignIn(Session& session, const Fields& request) {
    const std::string token = request.Text("token");
    const std::string player = _tokens.PlayerOf(_kind, token);
    Require(request.OptionalText("username").value_or(player) == player, Reason::NotAuthenticated,
            "The token belongs to another player");
    if (player != session.Player) {
        if (std::ranges::count(_sessions, player, &Session::Player) >= MaxSocketsPerPlayer) {
            Refuse(session.Socket, "The player has too many connections");
            throw Refusal(Reason::Conflict, "The player has too many connections");
        }
        SignOut(session);
    }
    session.Token = token;
    session.Player = player;
    return player;
}

} // namespace qd::server
