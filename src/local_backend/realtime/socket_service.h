#pragma once

#include <QObject>
#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "local_backend/accounts/tokens.h"
#include "local_backend/core/fields.h"

class QWebSocket;

namespace qd::server {

/// What the realtime database and the chat share: sockets that sign in with a token, send numbered
/// requests and follow topics.
class SocketService : public QObject {
public:
    void Accept(std::unique_ptr<QWebSocket> socket);
    /// How long a socket may go without signing in before it is closed.
    void SetPatience(std::chrono::milliseconds patience) { _patience = patience; }
    /// Cuts every socket off, as a failing network would.
    void DropConnections();

protected:
    struct Session {
        QWebSocket* Socket;
        std::string Token;
        std::string Player;
        /// The paths or channels followed; for a path, with the value delivered last.
        std::map<std::string, Json> Topics;
        /// Present while a request is handled: the messages that must follow its reply.
        std::optional<std::vector<Json>> HeldBack;
        /// Sent and not yet taken by the peer: a peer that does not read is cut off before this grows without end.
        qint64 Unsent = 0;

        void Send(const Json& message);
        Json& Follow(const std::string& topic);
    };

    SocketService(Tokens& tokens, TokenKind kind) : _tokens(tokens), _kind(kind) {}
    ~SocketService() override;

    /// Runs a request of a signed-in player and gives the reply's value; may throw a Refusal.
    virtual Json Handle(Session& session, const std::string& operation, const Fields& request) = 0;
    /// The session's player is gone: the socket closed, or another player signed in on it.
    virtual void SignOut(Session& session) { session.Topics.clear(); }

    std::list<Session> _sessions;

private:
    void Receive(Session& session, const QString& text);
    Json Run(Session& session, const Fields& request);
    Json SignIn(Session& session, const Fields& request);

    Tokens& _tokens;
    TokenKind _kind;
    std::chrono::milliseconds _patience{30'000};
};

} // namespace qd::server
