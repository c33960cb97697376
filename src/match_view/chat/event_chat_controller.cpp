/*
 * Joins the text chat model to the chat channel of one live event. `Initialize` copies the chat
 * setting and the avatar into the model, keeps its active flag up to date and subscribes to the
 * channel when that flag first turns true. Received texts go to the opponents' list; the player's
 * own are sent and listed if the limit lets them through.
 */
#include "match_view/chat/event_chat_controller.h"

#include "app/chat/chat_model.h"
#include "domain/backend/connections.h"
#include "domain/player/player_model.h"
#include "match/event/event_session_model.h"
#include "match/event_hud/event_widget_models.h"
#include "match/session/match_kind.h"

namespace qd {

// The event id is copied here and stays fixed, so it has to be set in the connections before
// construction.
EventChatController::EventChatController(GameConnectionModel& connections, EventSessionModel& session, ChatModel& chat,
                                         TextChatModel& textChat, PlayerModel& player, const MatchConfig& config,
                                         ToastMessageService& toasts)
    : _channel(connections.EventId.Value()), _session(session), _chat(chat), _textChat(textChat), _player(player),
      _config(config), _limit(20s, textChat.PlayerMessageTimes, toasts) {}

void EventChatController::Initialize() {
    _textChat.ChatEnabled.Set(_config.ChatEnabled);
    _textChat.PlayerAvatarUrl.Set(_player.AvatarUrl.Value());
    CombineLatest(_session.MatchState, _chat.IsChatConnected)
        .Subscribe(*this, [this](MatchState state, bool connected) {
            const bool underWay =
                state == MatchState::Start || state == MatchState::InProgress || state == MatchState::Finished;
            _textChat.Active.Set(connected && underWay);
        });
    // Only the first activation subscribes; a connection lost and regained toggles the flag
    // without a second subscription from here.
    _textChat.Active.WhereTrue().First().Subscribe(*this, [this] { _chat.SubscribeToChannel.Execute(_channel); });
    _chat.OtherMessages.Added().Subscribe(*this, [this](const ChatMessage& message) {
        // Messages of any other channel are left out.
        if (message.ChannelId == _channel)
            _textChat.OpponentMessages.Add({.PlayerId = message.PlayerId, .Message = message.Message});
    });
    _textChat.SendMessage.Subscribe(*this, &EventChatController::OnSendMessage);
}

void EventChatController::Dispose() {
    _chat.UnSubscribeFromChannel.Execute(_channel);
}

void EventChatController::OnSendMessage(const std::string& text) {
    if (!_limit.MaySend()) return;
    _chat.SendMessage.Execute({_channel, text});
    _textChat.PlayerMessages.Add(
        {.PlayerId = _player.PlayerId.Value(), .Name = _player.GetPlayerName(), .Message = text});
    _textChat.ChatWindowOpen.Set(false);
    _limit.Record();
}

} // namespace qd
