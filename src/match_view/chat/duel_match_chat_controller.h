#pragma once

#include "match_view/chat/send_limit.h"
#include "platform/runtime/owner.h"

namespace qd {

struct ChatModel;
struct DuelSessionModel;
struct EmojiChatModel;
struct GameConnectionModel;

/// Carries the emojis of a duel over the chat channel that is named by its game id.
class DuelMatchChatController : public Owner {
public:
    DuelMatchChatController(GameConnectionModel& connections, DuelSessionModel& session, EmojiChatModel& emojiChat,
                            ChatModel& chat, ToastMessageService& toasts);

    void Initialize();
    void Dispose() { SwitchChannel({}); }

private:
    void SwitchChannel(const std::string& channel);
    void OnSendMessage(const std::string& emojiKey);

    GameConnectionModel& _connections;
    DuelSessionModel& _session;
    EmojiChatModel& _emojiChat;
    ChatModel& _chat;
    SendLimit _limit;
    std::string _channel;
};

} // namespace qd
