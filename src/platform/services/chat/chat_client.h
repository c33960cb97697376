#pragma once

#include <string>

#include "platform/runtime/property.h"

namespace qd {

enum class ChatState { Uninitialized, Connecting, Connected, Disconnected };

struct ChannelMessage {
    std::string Channel;
    std::string Sender;
    std::string Text;
};

struct ChannelPresence {
    std::string Channel;
    std::string User;
    bool Joined = false;
};

/// A lost connection stays lost until `Connect` is called again, which rejoins the channels.
class IChatClient {
public:
    virtual ~IChatClient() = default;

    /// `Connected` means signed in.
    virtual const Property<ChatState>& State() const = 0;
    /// Connecting as another user leaves every channel. A failure leaves the state `Disconnected`.
    virtual void Connect(std::string username, std::string token) = 0;

    virtual void Subscribe(const std::string& channel) = 0;
    virtual void Unsubscribe(const std::string& channel) = 0;
    /// Needs the state `Connected`. The sender receives the message too.
    virtual void Publish(const std::string& channel, const std::string& text) = 0;

    virtual Observable<ChannelMessage> Messages() const = 0;
    /// Other users joining and leaving.
    virtual Observable<ChannelPresence> Presence() const = 0;
    /// Each channel that the server has joined this client to, or taken it out of.
    virtual Observable<std::string> Subscribed() const = 0;
    virtual Observable<std::string> Unsubscribed() const = 0;
    /// Why a request was refused or lost.
    virtual Observable<std::string> Errors() const = 0;
};

} // namespace qd
