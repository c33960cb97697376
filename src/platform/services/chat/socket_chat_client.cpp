/*
 * Keeps one chat session on a request socket and turns what the server pushes into typed events.
 * Connect stores the credentials, and an opened socket leads to Authenticate, which asks for every
 * channel in _channels again before the state becomes Connected. Requests pass through Send, which
 * puts a failure on the error event, so callers need only the success flag.
 */
#include "platform/services/chat/socket_chat_client.h"

namespace qd {

SocketChatClient::SocketChatClient(const BackendAddress& address)
    : _socket(address, "/chat", RequestSocket::Redial::OnOpen) {
    _socket.IsOpen().WhereTrue().Subscribe(*this, &SocketChatClient::Authenticate);
    _socket.Dropped().Subscribe(*this, [this] { _state.Set(ChatState::Disconnected); });
    _socket.Messages().Subscribe(*this, &SocketChatClient::Receive);
}

void SocketChatClient::Connect(std::string username, std::string token) {
    // A different user starts without the previous user's channels. The same name keeps them for
    // rejoining, and so does the first Connect, when _username is still empty.
    if (!_username.empty() && username != _username) _channels.clear();
    _username = std::move(username);
    _token = std::move(token);
    _state.Set(ChatState::Connecting);
    // A socket that is already open has no opening left to trigger the constructor's subscription,
    // so authentication starts here.
    if (_socket.IsOpen().Value()) Authenticate();
    else _socket.Open();
}

void SocketChatClient::Subscribe(const std::string& channel) {
    // A repeated channel is not joined twice. Before the state is Connected the channel is just
    // recorded, and Authenticate joins it later.
    if (_channels.insert(channel).second && _state.Value() == ChatState::Connected) Join(channel);
}

void SocketChatClient::Unsubscribe(const std::string& channel) {
    if (_channels.erase(channel) > 0 && _socket.IsOpen().Value()) Leave(channel);
}

void SocketChatClient::Publish(const std::string& channel, const std::string& text) {
    Send({{"op", "publish"}, {"channel", channel}, {"message", text}});
}

Task<> SocketChatClient::Authenticate() {
    if (!co_await Send({{"op", "auth"}, {"username", _username}, {"token", _token}})) {
        _state.Set(ChatState::Disconnected);
        co_return;
    }
    // The joins are not awaited, so Connected can be set before their replies arrive.
    for (const std::string& channel : _channels) Join(channel);
    _state.Set(ChatState::Connected);
}

Task<bool> SocketChatClient::Send(Json request) {
    const auto reply = co_await _socket.Request(request);
    if (!reply) _errors.Execute("Chat " + request.value("op", "") + " failed: " + reply.error().Message);
    co_return reply.has_value();
}

Task<> SocketChatClient::Join(std::string channel) {
    if (co_await Send({{"op", "subscribe"}, {"channel", channel}})) _subscribed.Execute(channel);
}

Task<> SocketChatClient::Leave(std::string channel) {
    if (co_await Send({{"op", "unsubscribe"}, {"channel", channel}})) _unsubscribed.Execute(channel);
}

void SocketChatClient::Receive(const Json& message) {
    const std::string operation = message.value("op", "");
    const std::string channel = message.value("channel", "");
    // Any operation other than "message" becomes a presence event, with a flag that is true for
    // "joined" alone.
    if (operation == "message") _messages.Execute({channel, message.value("sender", ""), message.value("message", "")});
    else _presence.Execute({channel, message.value("user", ""), operation == "joined"});
}

} // namespace qd
