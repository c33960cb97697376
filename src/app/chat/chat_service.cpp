/*
 * Connects the chat client to the chat model for whichever player is signed in. A new player id
 * leads to a token from the backend and then to a connection. Client events and model commands do
 * not act at once: they are queued as steps, and Tick runs them while the application has the
 * focus. Tick also reconnects after a lost connection, with the credentials kept from the last
 * successful token request.
 */
#include "app/chat/chat_service.h"

#include "app/environment/environment_setup_data.h"
#include "domain/player/player_model.h"
#include "platform/engine/application.h"
#include "platform/services/hosted/hosted_backend.h"

namespace qd {
namespace {

/// The recent messages kept; a flood of them must not grow the game's memory without end.
constexpr std::size_t MaxKeptMessages = 20;
// Counted in calls of Tick: at 60 a second, a new try comes about every half second.
constexpr int FramesBetweenReconnections = 30;

} // namespace

ChatService::ChatService(PlayerModel& player, ChatModel& model, const EnvironmentSetupData& environment,
                         IChatClient& client, IHostedBackend& backend, const Application& application)
    : _player(player), _model(model), _chatAppId(environment.ChatAppId), _client(client), _backend(backend),
      _application(application) {}

// The client and the commands are followed first, because following the player id can lead to a
// connection, whose state changes must find a listener.
void ChatService::Initialize() {
    FollowClient();
    FollowCommands();
    _player.PlayerId.Subscribe(*this, &ChatService::OnPlayerChanged);
}

void ChatService::Tick() {
    ++_frame;
    // Without the focus, steps stay queued in their order and no reconnection is tried. The frame
    // counter goes on regardless.
    if (!_application.Focused.Value()) return;
    // The queue is swapped for an empty one before the steps run. A step that queues another then
    // adds to the new queue, which neither disturbs this loop nor runs before the next tick.
    for (const Action& step : std::exchange(_unserviced, {})) step();
    // Tries on frames 30, 60, 90 and so on; if frame 30 passes without the focus, the next chance
    // is frame 60. Without stored credentials, as before the first token, there is nothing to
    // reconnect with.
    if (_frame % FramesBetweenReconnections == 0 && _chatState == ChatState::Disconnected && _authentication)
        _client.Connect(_authentication->first, _authentication->second);
}

void ChatService::AtServiceStep(Action step) {
    _unserviced.push_back(std::move(step));
}

void ChatService::OnPlayerChanged(const std::string& playerId) {
    // Left with the last account, the chat would speak as that player and file this one's messages as another's.
    _session->Release();
    // Otherwise Tick could reconnect with the previous player's id and token.
    _authentication.reset();
    if (!playerId.empty()) SignIn(*_session, playerId);
}

// The id is taken by value, since the coroutine goes on after the caller's reference may have
// ended. If the token request fails, the error is logged and no credentials are stored, so Tick
// does not try either; the next attempt comes with the next player id.
Task<> ChatService::SignIn(Owner&, std::string playerId) {
    Log.Debug("The backend session exists; requesting a chat token");
    const auto token = co_await _backend.GetChatToken(_chatAppId);
    if (!token) co_return Log.Error(token.error().Report());
    Log.Debug("Chat token acquired; authentication is complete");
    // Stored before connecting, so that Tick can try again if this first connection fails.
    _authentication.emplace(playerId, *token);
    Log.Debug("Connecting to chat...");
    _client.Connect(playerId, *token);
}

void ChatService::FollowClient() {
    // The first value is skipped, so only the states that follow it are queued.
    _client.State().Skip(1).Subscribe(
        *this, [this](ChatState state) { AtServiceStep([this, state] { OnStateChanged(state); }); });
    // The message is copied into the step, which runs in a later Tick, when the reference given to
    // this callback may no longer be valid. The other handlers copy their values for the same
    // reason.
    _client.Messages().Subscribe(
        *this, [this](const ChannelMessage& received) { AtServiceStep([this, received] { OnGetMessage(received); }); });
    _client.Presence().Subscribe(*this, [this](const ChannelPresence& presence) {
        AtServiceStep([this, presence] {
            Log.Debug("User {}: {} to channel: {}.", presence.Joined ? "subscribed" : "unsubscribed", presence.User,
                      presence.Channel);
        });
    });
    _client.Subscribed().Subscribe(*this, [this](const std::string& channel) {
        AtServiceStep([this, channel] { Log.Debug("Subscribed to: {}", channel); });
    });
    _client.Unsubscribed().Subscribe(*this, [this](const std::string& channel) {
        AtServiceStep([this, channel] { Log.Debug("Unsubscribed from: {}", channel); });
    });
    _client.Errors().Subscribe(
        *this, [this](const std::string& error) { AtServiceStep([this, error] { Log.Error(error); }); });
}

// Keeps the state in two forms: _chatState decides in Tick whether to reconnect, and
// IsChatConnected lets waiting commands go. Every state other than Connected counts as not
// connected.
void ChatService::OnStateChanged(ChatState state) {
    Log.Debug("Chat state changed: {}", state);
    _chatState = state;
    if (state == ChatState::Connected) Log.Debug("Chat connected");
    if (state == ChatState::Disconnected) Log.Debug("Chat disconnected");
    _model.IsChatConnected.Set(state == ChatState::Connected);
}

void ChatService::FollowCommands() {
    // Requests with an empty channel name are dropped here and never wait for a connection.
    const auto isNamed = [](const std::string& channel) { return !channel.empty(); };
    _model.SubscribeToChannel.Where(isNamed).Subscribe(
        *this, [this](const std::string& channel) { OnceConnected([this, channel] { _client.Subscribe(channel); }); });
    _model.UnSubscribeFromChannel.Where(isNamed).Subscribe(*this, [this](const std::string& channel) {
        OnceConnected([this, channel] { _client.Unsubscribe(channel); });
    });
    _model.SendMessage.Subscribe(*this, [this](const ChatMessageRequest& request) {
        OnceConnected([this, request] { _client.Publish(request.Channel, request.Message); });
    });
}

// First ends the wait after one connection, so a later reconnection does not repeat the command.
// Even when the chat is connected already, the action still goes through the queue and runs in
// Tick.
void ChatService::OnceConnected(Action action) {
    _model.IsChatConnected.WhereTrue().First().Subscribe(*this, [this, action] { AtServiceStep(action); });
}

void ChatService::OnGetMessage(const ChannelMessage& received) {
    // The sender's id decides the list, so the player's own messages appear once the chat sends
    // them back and not when they are published.
    auto& messages = received.Sender == _player.PlayerId.Value() ? _model.PlayerMessages : _model.OtherMessages;
    messages.Add({received.Sender, received.Channel, received.Text});
    // The limit holds for each list by itself. The new message is added first: the 21st makes the
    // list 21 long for a moment, and then the oldest goes, leaving 20.
    if (messages.Items().size() > MaxKeptMessages) messages.Remove(messages.Items().front());
    Log.Debug("OnGetMessages: {} (1) > {}={}, ", received.Channel, received.Sender, received.Text);
}

} // namespace qd
