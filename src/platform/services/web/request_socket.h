#pragma once

#include <QObject>
#include <QUrl>
#include <expected>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/runtime/json.h"
#include "platform/runtime/property.h"
#include "platform/runtime/worker.h"
#include "platform/services/backend_address.h"

class QWebSocket;

namespace qd {

/// A WebSocket of numbered JSON requests, their replies and the server's own messages.
class RequestSocket : public Owner {
public:
    /// What happens once an open socket loses its connection, or an attempt fails.
    enum class Redial {
        /// It dials again by itself, a second later.
        ByItself,
        /// It waits for the next `Open`.
        OnOpen,
    };
    struct Failure {
        /// 0 when there was no connection.
        int Code = 0;
        std::string Message;
    };
    using Reply = std::expected<Json, Failure>;

    RequestSocket(const BackendAddress& address, const QString& path, Redial redial);

    const Property<bool>& IsOpen() const { return _isOpen; }
    /// Each failed attempt to connect, and each lost connection.
    Observable<Unit> Dropped() const { return _dropped; }
    Observable<Json> Messages() const { return _messages; }

    /// Whether the current attempt succeeds.
    Task<bool> Open();
    /// Ends the connection, and any redialling, until the next `Open`.
    void Close();
    /// Gives the reply's value. Fails while the socket is not open.
    Task<Reply> Request(Json request);

private:
    struct Outstanding {
        Completion<Reply> Result;
        PendingWork Pending;
    };
    struct Attempt {
        Completion<bool> Result;
        PendingWork Pending;
    };

    void Dial();
    void Establish();
    void Drop();
    void Receive(const std::string& text);

    QUrl _url;
    Redial _redialing;
    Property<bool> _isOpen;
    Command<> _dropped;
    Command<Json> _messages;
    std::optional<Attempt> _attempt;
    std::map<int, Outstanding> _requests;
    int _lastRequestId = 0;
    Owner _redial;
    QWebSocket* _socket = nullptr;
    /// The parent of the socket and the receiver of its signals; last, so that none arrives during destruction.
    QObject _context;
};

} // namespace qd
