/*
 * Speaks the backend's HTTP and WebSocket protocols over local sockets on behalf of the tests.
 * Each HTTP call ends in Exchange, which opens a connection, writes the request and turns Qt's
 * event loop in Pump until a whole answer is in; the WebSocket calls wait the same way. A client
 * has to sign in first, as its later requests carry the ticket and access token that this yields.
 * The Backend fixture keeps one signed-in player, whose port also serves to restart the backend in
 * the same place.
 */
#include "local_backend/wire_client.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace qd::server {

void Pump(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(20s);
    // WaitForMoreEvents blocks until something happens, so this timer ends each wait after about
    // 10 ms. Without it a silent socket would keep the loop from ever looking at the deadline.
    QTimer wakeUp;
    wakeUp.start(10ms);
    while (!condition()) {
        if (deadline.hasExpired()) throw std::runtime_error("The backend did not answer");
        // processEvents leaves deferred deletions alone when no outer event loop runs, so objects
        // released with deleteLater would pile up without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::string Reply::Error() const {
    const Json body = Body();
    // Both {"Error": "X"} and {"Error": {"Error": "X"}} give X; the nested form is the script
    // error. Body throws on an empty text, so this can't be asked of a reply whose Status is 0.
    if (body.contains("type")) return body["type"];
    if (!body.contains("Error")) return {};
    return body["Error"].is_object() ? body["Error"]["Error"] : body["Error"];
}

Reply Exchange(std::uint16_t port, const std::string& bytes) {
    static const QRegularExpression head(R"(\AHTTP/1\.1 (\d+).*?Content-Length: (\d+).*?\r\n\r\n)",
                                         QRegularExpression::DotMatchesEverythingOption);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The connection need not stand yet: Qt buffers the bytes and sends them once it does.
    socket.write(bytes.data(), std::ssize(bytes));
    QByteArray received;
    Reply reply;
    Pump([&] {
        if (socket.bytesAvailable() > 0) received += socket.readAll();
        // Latin-1 maps each byte to one character, so the match's end is also a byte offset into
        // the data. The whole head must lie within the first 1024 bytes.
        const auto match = head.match(QString::fromLatin1(received.left(1024)));
        // A head of 60 bytes with Content-Length 25 is complete at 85 bytes; until then the reply
        // stays untouched.
        if (match.hasMatch() && received.size() >= match.capturedEnd() + match.captured(2).toInt())
            reply = {match.captured(1).toInt(), received.mid(match.capturedEnd()).toStdString()};
        // The data is read before the state is looked at, so an answer that arrives together with
        // the closing still counts.
        return reply.Status != 0 || socket.state() == QAbstractSocket::UnconnectedState;
    });
    return reply;
}

Json WireClient::SignIn(const std::string& device) {
    const Json login = Hosted("LoginWithAndroidDevice", {{"AndroidDeviceId", device}, {"CreateAccount", true}}).Body();
    Id = login.at("PlayFabId");
    Ticket = login.at("SessionTicket");
    // Needs the Ticket set above, which Send puts into the header of the refresh request.
    RefreshTokens();
    return login;
}

void WireClient::RefreshTokens() {
    const Json tokens = Send("POST", "/v1/auth/refresh").Body();
    AccessToken = tokens.at("accessToken");
    RealtimeToken = tokens.at("firebaseToken");
}

Reply WireClient::Send(const std::string& method, const std::string& path, const std::string& body) const {
    // The length is that of the body in bytes, as HTTP wants it, not in characters.
    return Exchange(Port, fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nX-SessionTicket: {}\r\n"
                                      "Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                                      method, path, Ticket, AccessToken, body.size(), body));
}

Reply WireClient::Post(const std::string& path, const Json& body) const {
    return Send("POST", path, body.dump());
}

Reply WireClient::Hosted(const std::string& operation, const Json& body) const {
    return Post("/hosted/" + operation, body);
}

Reply WireClient::Function(const std::string& name, const Json& parameter) const {
    return Hosted("ExecuteCloudFunction", {{"FunctionName", name}, {"FunctionParameter", parameter}});
}

Reply WireClient::Buy(const std::string& store, const std::string& item, int price, const std::string& currency) const {
    return Hosted("PurchaseItem",
                  {{"StoreId", store}, {"ItemId", item}, {"VirtualCurrency", currency}, {"Price", price}});
}

Json WireClient::FinishDuel(bool isWinner) const {
    // The fee is paid first, and its reply is dropped: a refusal shows only in what the finish
    // request returns.
    Function("PayStartGameEnergyFee");
    return Post("/v1/games/finish", {{"winner", isWinner}, {"goals", 3}, {"fans", 0}, {"shouldDropContainer", true}})
        .Body();
}

int WireClient::Balance(const std::string& code) const {
    return Hosted("GetUserInventory").Body().at("VirtualCurrency").at(code);
}

Json WireClient::Items(const std::string& itemId) const {
    Json items = Json::array();
    for (const Json& item : Hosted("GetUserInventory").Body().at("Inventory"))
        if (item.at("ItemId") == itemId) items.push_back(item);
    return items;
}

Json WireClient::Level() const {
    // The level is stored as JSON text inside the JSON answer, hence the second parse.
    return Json::parse(Hosted("GetUserData").Body().at("Data").at("levelData").get<std::string>());
}

std::string ProviderCredential(const std::string& name, char secretDigit) {
    return "local:" + std::string(32, secretDigit) + ":" + name;
}

void OpenChannel(ChatService& chat, std::string channel) {
    chat.AllowJoin([channel = std::move(channel)](const std::string&, const std::string& joined) {
        return joined == channel ? std::optional<Seconds>(8s) : std::nullopt;
    });
}

WireSocket::WireSocket(std::uint16_t port, const std::string& path) {
    // Connected before the socket opens, so no early message is missed. A message with "ok"
    // answers a request; the rest were pushed.
    QObject::connect(&_socket, &QWebSocket::textMessageReceived, &_socket, [this](const QString& text) {
        const Json message = Json::parse(text.toStdString());
        if (message.contains("ok")) _replies.push_back(message);
        else _pushed.push_back(message);
    });
    // A socket that the backend turns away is closed as soon as it has connected.
    bool settled = false;
    // Refers to a local variable, so both connections must be gone before the constructor returns.
    const auto settle = [&settled] { settled = true; };
    const QMetaObject::Connection connected = QObject::connect(&_socket, &QWebSocket::connected, settle);
    const QMetaObject::Connection disconnected = QObject::connect(&_socket, &QWebSocket::disconnected, settle);
    _socket.open(QUrl(QString::fromStdString(fmt::format("ws://127.0.0.1:{}{}", port, path))));
    Pump([&settled] { return settled; });
    QObject::disconnect(connected);
    QObject::disconnect(disconnected);
}

Json WireSocket::AskText(const std::string& text) {
    _socket.sendTextMessage(QString::fromStdString(text));
    // A closed socket ends the wait too, but a reply that is already queued is still handed out.
    Pump([this] { return !_replies.empty() || _socket.state() != QAbstractSocket::ConnectedState; });
    if (_replies.empty()) return {};
    const Json reply = _replies.front();
    _replies.pop_front();
    return reply;
}

std::vector<Json> WireSocket::Pushed() {
    // Whatever was sent before has arrived once a later request has its reply.
    Ask({{"op", "none"}});
    return std::exchange(_pushed, {});
}

Backend::Backend() {
    Restart();
    _player = NewPlayer("first-device");
}

void Backend::Restart(bool production) {
    _backend.reset();
    // The first time, the player's port is still 0; NewPlayer then stores the port the backend
    // reports, and later restarts ask for that one. The reset above ends the old backend before
    // the new one takes over its port and folder.
    _backend.emplace(BackendOptions{_player.Port, _simulation.Folder("backend"), production, 1});
}

WireClient Backend::NewPlayer(const std::string& device) {
    WireClient player{_backend->Port()};
    player.SignIn(device);
    return player;
}

void Backend::Skip(Seconds span) {
    _simulation.Skip(span);
    // Only the fixture's own player gets new tokens; other clients keep theirs until they refresh
    // them.
    _player.RefreshTokens();
}

Json DumpTables(Database& database) {
    Json tables;
    for (const Json& table : database.Rows("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        const std::string name = table["name"];
        // A table name can't be a bound parameter in SQL, so it is joined into the text.
        tables[name] = database.Rows(("SELECT * FROM " + name).c_str());
    }
    return tables;
}

} // namespace qd::server
