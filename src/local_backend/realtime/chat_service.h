#pragma once

#include "local_backend/realtime/socket_service.h"

namespace qd::server {

/// Channels of short messages. Nothing is stored: a message reaches those who are in the channel.
class ChatService : public SocketService {
public:
    explicit ChatService(Tokens& tokens) : SocketService(tokens, TokenKind::Chat) {}

    void Publish(const std::string& channel, const std::string& sender, const std::string& message);

private:
    Json Handle(Session& session, const std::string& operation, const Fields& request) override;
    void SignOut(Session& session) override;
    void Join(Session& session, const std::string& channel);
    void Leave(Session& session, const std::string& channel);
    void Broadcast(const std::string& channel, const Json& message, const Session* except = nullptr);
};

} // namespace qd::server
