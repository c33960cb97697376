/*
 * Declares a chat client on a single request socket, where callers give credentials and channels
 * and the results come back through the state property and the events, not as return values.
 */
#pragma once

#include <set>

#include "platform/services/chat/chat_client.h"
#include "platform/services/web/request_socket.h"

namespace qd {

class SocketChatClient final : public IChatClient, public Owner {
public:
    explicit SocketChatClient(const BackendAddress& address);

    const Property<ChatState>& State() const override { return _state; }
    void Connect(std::string username, std::string token) override;

    void Subscribe(const std::string& channel) override;
    void Unsubscribe(const std::string& channel) override;
    void Publish(const std::string& channel, const std::string& text) override;

    Observable<ChannelMessage> Messages() const override { return _messages; }
    Observable<ChannelPresence> Presence() const override { return _presence; }
    Observable<std::string> Errors() const override { return _errors; }
    Observable<std::string> Subscribed() const override { return _subscribed; }
    Observable<std::string> Unsubscribed() const override { return _unsubscribed; }

private:
    Task<> Authenticate();
    Task<bool> Send(Json request);
    // The channel is taken by value because the coroutine uses it after the reply, when the
    // caller's string may be gone.
    Task<> Join(std::string channel);
    Task<> Leave(std::string channel);
    void Receive(const Json& message);

    RequestSocket _socket;
    std::string _username;
    // Kept after Connect, since a reopened socket authenticates again with it.
    std::string _token;
    // The channels that are wanted, confirmed by the server or not. They outlast a dropped
    // connection.
    std::set<std::string> _channels;
    Property<ChatState> _state;
    Command<ChannelMessage> _messages;
    Command<ChannelPresence> _presence;
    Command<std::string> _errors;
    Command<std::string> _subscribed;
    Command<std::string> _unsubscribed;
};

} // namespace qd
