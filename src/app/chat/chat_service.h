#pragma once

#include <optional>

#include "app/chat/chat_model.h"
#include "foundation/logging/logger.h"

namespace qd {

class Application;
class IChatClient;
class IHostedBackend;
struct PlayerModel;
struct ChannelMessage;
struct EnvironmentSetupData;

/// Keeps the signed-in player connected to the chat, and carries out the commands of `ChatModel`.
class ChatService : public Owner {
public:
    ChatService(PlayerModel& player, ChatModel& model, const EnvironmentSetupData& environment, IChatClient& client,
                IHostedBackend& backend, const Application& application);

    void Initialize();
    /// Opens a lost connection again every 30 frames, and only while the game has focus.
    void Tick();

private:
    void OnPlayerChanged(const std::string& playerId);
    Task<> SignIn(Owner& session, std::string playerId);
    void FollowClient();
    void FollowCommands();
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
    int _frame = 0;
    const std::shared_ptr<Owner> _session = NewScope();
};

} // namespace qd
