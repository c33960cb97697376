#include "local_backend/realtime/chat_service.h"

#include "local_backend/core/refusal.h"

namespace qd::server {
namespace {

constexpr std::size_t MaxMessageBytes = 500;

} // namespace

void ChatService::Publish(const std::string& channel, const std::string& sender, const std::string& message) {
    Broadcast(channel, {{"op", "message"}, {"channel", channel}, {"sender", sender}, {"message", message}});
}

Json ChatService::Handle(Session& session, const std::string& operation, const Fields& request) {
    const std::string channel = request.Text("channel");
    if (operation == "subscribe") {
        Join(session, channel);
    } else if (operation == "unsubscribe") {
        Leave(session, channel);
    } else {
        Require(operation == "publish", Reason::NotFound, "There is no such operation");
        Require(session.Topics.contains(channel), Reason::Forbidden, "Join the channel first");
        Publish(channel, session.Player, request.Text("message", MaxMessageBytes));
    }
    return {};
}

void ChatService::SignOut(Session& session) {
    while (!session.Topics.empty()) {
        const std::string channel = session.Topics.begin()->first;
        Leave(session, channel);
    }
}

void ChatService::Join(Session& session, const std::string& channel) {
    if (session.Topics.contains(channel)) return;
    session.Follow(channel);
    Broadcast(channel, {{"op", "joined"}, {"channel", channel}, {"user", session.Player}}, &session);
}

void ChatService::Leave(Session& session, const std::string& channel) {
    if (session.Topics.erase(channel) == 0) return;
    Broadcast(channel, {{"op", "left"}, {"channel", channel}, {"user", session.Player}});
}

void ChatService::Broadcast(const std::string& channel, const Json& message, const Session* except) {
    for (Session& session : _sessions) {
        if (&session != except && session.Topics.contains(channel)) session.Send(message);
    }
}

} // namespace qd::server
