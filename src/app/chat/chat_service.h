#pragma once

#include <optional>

#include "app/chat/chat_model.h"
#include "foundation/logging/logger.h"
#include "platform/services/chat/chat_client.h"

namespace qd {

class Application;
class IHostedBackend;
struct PlayerModel;
struct EnvironmentSetupData;

/// Keeps the signed-in player connected to the chat, and carries out the commands of `ChatModel`.
class ChatService : public Owner {
public:
    ChatService(PlayerModel& player, ChatModel& model, const EnvironmentSetupData& environment, IChatClient& client,
                IHostedBackend& backend, const Application& application);

    void Initialize();
    /// The chat client's service step, which runs only while the game has focus: what was asked of the client and what
    /// it reported since the last one go through now, in order. Every 30 frames it also opens a lost connection again.
    void Tick();

private:
    void OnPlayerChanged(const std::string& playerId);
    Task<> SignIn(Owner& session, std::string playerId);
    void FollowClient();
    void FollowCommands();
    void AtServiceStep(Action step);
    void OnStateChanged(ChatState state);
    void OnceConnected(Action action);
    void OnGetMessage(const ChannelMessage& received);

    const Logger Log = Logging::GetLog("ChatService");
    PlayerModel& _player;
    ChatModel& _model;
    const std::string _chatAppId;
    IChatClient& _client;
    IHostedBackend& _backend;
    const Application& _application;
    /// The player and the token that the chat knows them by, once the token has come.
    std::optional<std::pair<std::string, std::string>> _authentication;
    ChatState _chatState = ChatState::Uninitialized;
    std::vector<Action> _unserviced;
    int _frame = 0;
    const std::shared_ptr<Owner> _session = NewScope();
};

} // namespace qd
