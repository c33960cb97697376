/*
 * Joins the emoji chat model to the chat model for a duel. A change of game id moves the
 * subscription to another channel, messages from others become the opponent's emojis, and the
 * player's emojis leave through the send limit. The emoji chat is active only while the chat is
 * connected and the match is in progress or finished.
 */
#include "match_view/chat/duel_match_chat_controller.h"

#include "app/chat/chat_model.h"
#include "domain/backend/connections.h"
#include "match/hud/widget_models.h"
#include "match/session/duel_session_model.h"

namespace qd {

DuelMatchChatController::DuelMatchChatController(GameConnectionModel& connections, DuelSessionModel& session,
                                                 EmojiChatModel& emojiChat, ChatModel& chat,
                                                 ToastMessageService& toasts)
    : _connections(connections), _session(session), _emojiChat(emojiChat), _chat(chat),
      _limit(8s, emojiChat.PlayerMessageTimes, toasts) {}

void DuelMatchChatController::Initialize() {
    _connections.GameId.Subscribe(*this, &DuelMatchChatController::SwitchChannel);
    _emojiChat.SendMessage.Subscribe(*this, &DuelMatchChatController::OnSendMessage);
    _chat.OtherMessages.Added().Subscribe(
        *this, [this](const ChatMessage& message) { _emojiChat.OpponentMessages.Add(message.Message); });
    CombineLatest(_session.MatchState, _chat.IsChatConnected)
        .Subscribe(*this, [this](MatchState state, bool connected) {
            _emojiChat.Active.Set(connected && (state == MatchState::InProgress || state == MatchState::Finished));
        });
}

// The channel of a game given up stays subscribed no longer: its messages would show as this opponent's emojis.
void DuelMatchChatController::SwitchChannel(const std::string& channel) {
    // An empty name stands for no channel: going from "" to "a" only subscribes, and `Dispose`
    // passes an empty name so that it only unsubscribes.
    if (!_channel.empty()) _chat.UnSubscribeFromChannel.Execute(_channel);
    _channel = channel;
    if (!_channel.empty()) _chat.SubscribeToChannel.Execute(_channel);
}

void DuelMatchChatController::OnSendMessage(const std::string& emojiKey) {
    // A refused emoji leaves the chat window as it is and is not recorded, so only sent ones count
    // towards the limit.
    if (!_limit.MaySend()) return;
    _chat.SendMessage.Execute({_channel, emojiKey});
    _emojiChat.PlayerMessages.Add(emojiKey);
    _emojiChat.ChatWindowOpen.Set(false);
    _limit.Record();
}

} // namespace qd
