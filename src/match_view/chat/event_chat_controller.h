#pragma once

#include "match_view/chat/send_limit.h"
#include "platform/runtime/owner.h"

namespace qd {

struct ChatModel;
struct EventSessionModel;
struct GameConnectionModel;
struct MatchConfig;
struct PlayerModel;
struct TextChatModel;

/// Carries the texts of a live event over the chat channel that is named by its id.
class EventChatController : public Owner {
public:
    EventChatController(GameConnectionModel& connections, EventSessionModel& session, ChatModel& chat,
                        TextChatModel& textChat, PlayerModel& player, const MatchConfig& config,
                        ToastMessageService& toasts);

    void Initialize();
    void Dispose();

private:
    void OnSendMessage(const std::string& text);

    const std::string _channel;
    EventSessionModel& _session;
    ChatModel& _chat;
    TextChatModel& _textChat;
    PlayerModel& _player;
    const MatchConfig& _config;
    SendLimit _limit;
};

} // namespace qd
