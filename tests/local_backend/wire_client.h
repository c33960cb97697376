#pragma once

#include <QWebSocket>
#include <deque>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "local_backend/local_backend.h"
#include "local_backend/services.h"
#include "support/simulation.h"

namespace qd::server {

/// Runs Qt's events, but not the game's clock, until the condition holds; throws after 20 s.
void Pump(const std::function<bool()>& condition);

struct Reply {
    /// 0 when the connection ended without a whole answer.
    int Status = 0;
    std::string Text;

    Json Body() const { return Json::parse(Text); }
    /// The name of a hosted error or of a script error, or the type of a REST error; empty on success.
    std::string Error() const;
};

/// Sends the bytes as they are over a new connection.
Reply Exchange(std::uint16_t port, const std::string& bytes);

/// One player's side of the wire protocol.
struct WireClient {
    std::uint16_t Port = 0;
    std::string Id;
    std::string Ticket;
    std::string AccessToken;
    std::string RealtimeToken;

    /// Signs in by device id and fetches the tokens; gives the login result.
    Json SignIn(const std::string& device);
    void RefreshTokens();

    Reply Send(const std::string& method, const std::string& path, const std::string& body = {}) const;
    Reply Post(const std::string& path, const Json& body = Json::object()) const;
    Reply Hosted(const std::string& operation, const Json& body = Json::object()) const;
    Reply Function(const std::string& name, const Json& parameter = Json::object()) const;
    Reply Buy(const std::string& store, const std::string& item, int price, const std::string& currency = "GG") const;
    /// Pays for a duel on the device and reports its result.
    Json FinishDuel(bool isWinner) const;

    int Balance(const std::string& code) const;
    Json Items(const std::string& itemId) const;
    /// The first instance of the item; throws when there is none.
    Json Item(const std::string& itemId) const { return Items(itemId).at(0); }
    Json Level() const;
};

/// A credential of the stand-in sign-in providers, of the installation whose secret is all `secretDigit`s.
std::string ProviderCredential(const std::string& name, char secretDigit = 'a');

/// Lets every player join the channel, as if it were the chat of a game they all play.
void OpenChannel(ChatService& chat, std::string channel);

/// A realtime or chat connection.
class WireSocket {
public:
    WireSocket(std::uint16_t port, const std::string& path);

    /// The reply; null when the backend closed the socket instead.
    Json Ask(const Json& request) { return AskText(request.dump()); }
    Json AskText(const std::string& text);
    /// What the backend has sent of its own accord since the last call.
    std::vector<Json> Pushed();
    /// Takes nothing more of what arrives, as a client that never reads; or takes it again.
    void HoldReading(bool hold) { _socket.setReadBufferSize(hold ? 1 : 0); }
    /// Why the backend closed the socket; empty while it is open.
    std::string CloseReason() const { return _socket.closeReason().toStdString(); }

private:
    std::deque<Json> _replies;
    std::vector<Json> _pushed;
    QWebSocket _socket;
};

/// A backend on the stepped clock, with one player signed in.
class Backend : public testing::Test {
protected:
    Backend();

    /// On the same port and data.
    void Restart(bool production = false);
    WireClient NewPlayer(const std::string& device);
    void Skip(Seconds span);
    Services& Parts() { return _backend->Parts(); }

    Simulation _simulation;
    std::optional<LocalBackend> _backend;
    WireClient _player;
};

/// Every row of every table, to tell whether a request changed anything.
Json DumpTables(Database& database);

} // namespace qd::server
