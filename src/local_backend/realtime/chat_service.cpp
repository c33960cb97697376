/*
 * Relays short messages between the sessions that have joined a channel. A session's topics are
 * its channels, and the membership rules decide both who may join and how fast a member may send.
 * Publishing needs a prior subscribe, and membership is asked about again for each message.
 */
#include "local_backend/realtime/chat_service.h"

#include "local_backend/core/refusal.h"

namespace qd::server {
namespace {

constexpr std::size_t MaxMessageBytes = 500;
constexpr std::size_t MessagesInWindow = 3;
/// For the time a message takes to arrive, which can bring two of the game's sends closer together.
constexpr Seconds Grace = 0.5s;
/// Longer than any channel's window: older counts are forgotten.
constexpr Seconds Memory = 1min;

} // namespace

// Checks neither membership nor the rate; Handle does both before it calls this for a player. The
// sender's own sessions in the channel get the message too.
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
        // Counted before the text is read, so a message turned down for its text has still used a
        // place in the window.
        CountMessage(session.Player, channel);
        Publish(channel, session.Player, request.Text("message", MaxMessageBytes));
    }
    return {};
}

void ChatService::SignOut(Session& session) {
    while (!session.Topics.empty()) {
        // A copy, because Leave erases the entry that holds this key and still needs the name for
        // its broadcast.
        const std::string channel = session.Topics.begin()->first;
        Leave(session, channel);
    }
}

void ChatService::Join(Session& session, const std::string& channel) {
    // Subscribing twice is harmless and does not announce the player again.
    if (session.Topics.contains(channel)) return;
    Require(SendWindow(session.Player, channel).has_value(), Reason::Forbidden, "Only a channel's players join it");
    session.Follow(channel);
    Broadcast(channel, {{"op", "joined"}, {"channel", channel}, {"user", session.Player}}, &session);
}

void ChatService::Leave(Session& session, const std::string& channel) {
    if (session.Topics.erase(channel) == 0) return;
    // The session has already lost the topic, so it is not told of its own leaving.
    Broadcast(channel, {{"op", "left"}, {"channel", channel}, {"user", session.Player}});
}

std::optional<Seconds> ChatService::SendWindow(const std::string& player, const std::string& channel) const {
    // The first rule that gives a span decides; later rules are not asked.
    for (const MembershipRule& rule : _rules)
        if (const auto window = rule(player, channel)) return window;
    return std::nullopt;
}

// With a window of 10 s and messages at 0, 1 and 2 s, a fourth is refused at 9.4 s but accepted at
// 9.5 s, when 0 + 10 - 0.5 has passed.
void ChatService::CountMessage(const std::string& player, const std::string& channel) {
    const auto window = SendWindow(player, channel);
    Require(window.has_value(), Reason::Forbidden, "The player has left the channel's game");
    // Sweeps the counts of all players. back() needs a non-empty deque, which holds because a
    // deque emptied below gets a new time at once: a refusal takes three entries.
    std::erase_if(_sent, [](const auto& entry) { return entry.second.back() + Memory <= Time::Elapsed(); });
    std::deque<Seconds>& sent = _sent[{player, channel}];
    while (!sent.empty() && sent.front() + *window - Grace <= Time::Elapsed()) sent.pop_front();
    Require(sent.size() < MessagesInWindow, Reason::Conflict, "Too many messages");
    sent.push_back(Time::Elapsed());
}

void ChatService::Broadcast(const std::string& channel, const Json& message, const Session* except) {
    // Goes by session, so a player with two sockets in the channel is sent two copies.
    for (Session& session : _sessions) {
        if (&session != except && session.Topics.contains(channel)) session.Send(message);
    }
}

} // namespace qd::server
