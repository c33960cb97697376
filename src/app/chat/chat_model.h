#pragma once

#include "platform/runtime/collection.h"
#include "platform/runtime/property.h"

namespace qd {

struct ChatMessage {
    std::string PlayerId;
    std::string ChannelId;
    std::string Message;

    bool operator==(const ChatMessage&) const = default;
};

struct ChatMessageRequest {
    std::string Channel;
    std::string Message;
};

/// A channel is named by the id of its duel or live event. Commands wait for the connection, then run once.
struct ChatModel {
    Property<bool> IsChatConnected;
    Command<std::string> SubscribeToChannel;
    Command<std::string> UnSubscribeFromChannel;
    Command<ChatMessageRequest> SendMessage;
    /// The player's own messages, as the chat echoes them.
    Collection<ChatMessage> PlayerMessages;
    Collection<ChatMessage> OtherMessages;
};

} // namespace qd
