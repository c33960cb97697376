#pragma once

#include <deque>
#include <functional>

#include "local_backend/realtime/socket_service.h"
#include "platform/runtime/clock.h"

namespace qd::server {

/// Channels of short messages. Nothing is stored: a message reaches those who are in the channel.
/// A channel is a duel's or a live event's, and only its players join it.
class ChatService : public SocketService {
public:
    /// Whether the player belongs to the channel, and if so, the span in which they may send three messages.
    using MembershipRule = std::function<std::optional<Seconds>(const std::string& player, const std::string& channel)>;

    explicit ChatService(Tokens& tokens) : SocketService(tokens, TokenKind::Chat) {}

    void AllowJoin(MembershipRule rule) { _rules.push_back(std::move(rule)); }
    void Publish(const std::string& channel, const std::string& sender, const std::string& message);

private:
    Json Handle(Session& session, const std::string& operation, const Fields& request) override;
    void SignOut(Session& session) override;
    void Join(Session& session, const std::string& channel);
    void Leave(Session& session, const std::string& channel);
    void Broadcast(const std::string& channel, const Json& message, const Session* except = nullptr);
    std::optional<Seconds> SendWindow(const std::string& player, const std::string& channel) const;
    /// Refuses a message over the channel's limit, which the game keeps to as well.
    void CountMessage(const std::string& player, const std::string& channel);

    std::vector<MembershipRule> _rules;
    /// The times of each player's last messages, by channel.
    std::map<std::pair<std::string, std::string>, std::deque<Seconds>> _sent;
};

} // namespace qd::server
