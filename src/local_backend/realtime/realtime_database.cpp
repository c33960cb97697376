/*
 * Keeps a JSON tree and pushes changed nodes to the sessions that follow them. Each topic of a
 * session stores the view last delivered, so after a Set the new view is compared with it and sent
 * only if it differs. Reads from a socket pass the read rules and then the redactions, while
 * writes go to a write rule, which decides what becomes of the value. Messages sent while a
 * request is being handled are held until its reply has gone out.
 */
#include "local_backend/realtime/realtime_database.h"

#include <algorithm>

#include "local_backend/core/refusal.h"

namespace qd::server {
namespace {

/// Whether one of the two nodes holds the other.
bool Overlap(const PathSegments& first, const PathSegments& second) {
    // "a/1" and "a/1/b" overlap, since the first runs out before they differ; "a/1" and "a/2" do
    // not.
    const auto [restOfFirst, restOfSecond] = std::ranges::mismatch(first, second);
    return restOfFirst == first.end() || restOfSecond == second.end();
}

} // namespace

RealtimeDatabase::RealtimeDatabase(Tokens& tokens) : SocketService(tokens, TokenKind::Realtime) {
    AllowRead("players/*", [](const auto& player, const auto& ids) { return ids[0] == player; });
    AllowRead("eventList", [](const auto&, const auto&) { return true; });
    Set("eventList", Json::object());
}

void RealtimeDatabase::AllowRead(std::string_view pattern, ReadRule rule) {
    _readRules.emplace_back(SplitPath(pattern), std::move(rule));
}

void RealtimeDatabase::AllowWrite(std::string_view pattern, WriteRule rule) {
    _writeRules.emplace_back(SplitPath(pattern), std::move(rule));
}

void RealtimeDatabase::Redact(std::string_view pattern, Redaction redaction) {
    _redactions.emplace_back(SplitPath(pattern), std::move(redaction));
}

const Json& RealtimeDatabase::Get(std::string_view path) const {
    static const Json absent;
    const Json* node = &_root;
    for (const std::string& name : SplitPath(path)) {
        // On a string or number find gives end() as well, so a path that leads through a leaf is
        // absent rather than an error.
        const auto child = node->find(name);
        if (child == node->end()) return absent;
        node = &*child;
    }
    return *node;
}

void RealtimeDatabase::Set(std::string_view path, Json value) {
    // Without this, removing an absent node would create its missing parents in the walk below.
    if (value.is_null() && Get(path).is_null()) return;
    const PathSegments segments = SplitPath(path);
    Json* parent = &_root;
    // Missing parents come into being here: setting "a/b/c" in an empty tree makes "a" and "b"
    // objects. A parent that already holds a string or number makes this throw.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) parent = &(*parent)[segments[i]];
    if (value.is_null()) parent->erase(segments.back());
    else (*parent)[segments.back()] = std::move(value);

    for (Session& session : _sessions) {
        for (const auto& [followed, delivered] : session.Topics) {
            if (!Overlap(segments, SplitPath(followed))) continue;
            // Compares what this player may see, so a change confined to a redacted part sends
            // nothing.
            if (Json view = ViewOf(session.Player, followed); view != delivered)
                Deliver(session, followed, std::move(view));
        }
    }
}

Json RealtimeDatabase::Handle(Session& session, const std::string& operation, const Fields& request) {
    const std::string path = request.Text("path");
    if (operation == "get") {
        RequireReadable(session.Player, path);
        return ViewOf(session.Player, path);
    }
    if (operation == "listen") {
        RequireReadable(session.Player, path);
        // A node is followed under one spelling, the last, or a thousand spellings would cost a thousand times.
        const PathSegments node = SplitPath(path);
        std::erase_if(session.Topics,
                      [&](const auto& topic) { return topic.first != path && SplitPath(topic.first) == node; });
        // Follow must come first, as Deliver expects the topic to exist. When the socket has too
        // many topics it throws before any value is sent. Listening again to the same path sends
        // the value again.
        session.Follow(path);
        Deliver(session, path, ViewOf(session.Player, path));
    } else if (operation == "unlisten") {
        // Takes effect only for the spelling that was listened to.
        session.Topics.erase(path);
    } else {
        Require(operation == "update", Reason::NotFound, "There is no such operation");
        Update(session.Player, path, request.Object("values"));
    }
    return {};
}

void RealtimeDatabase::RequireReadable(const std::string& player, const std::string& path) const {
    const PathSegments segments = SplitPath(path);
    // One rule that allows is enough; a matching rule that says no does not stop the later ones
    // from being asked.
    for (const auto& [pattern, allows] : _readRules) {
        const auto wildcards = MatchPath(pattern, segments);
        if (wildcards && allows(player, *wildcards)) return;
    }
    throw Refusal(Reason::Forbidden, "The node may not be read");
}

void RealtimeDatabase::Update(const std::string& player, const std::string& path, const Fields& values) {
    // With one child, an update happens whole or not at all; a player only ever has a cell to write.
    Require(values.Raw().size() == 1, Reason::InvalidRequest, "An update sets exactly one child");
    const auto child = values.Raw().begin();
    // A slash within the child's key splits as well, so the rules are matched against the full
    // path that the key spells out.
    const PathSegments segments = SplitPath(path + '/' + child.key());
    for (const auto& [pattern, write] : _writeRules) {
        if (const auto wildcards = MatchPath(pattern, segments)) {
            // Unlike with reading, the first matching pattern settles it: if its rule throws, no
            // later rule is tried.
            return write(player, *wildcards, child.value());
        }
    }
    throw Refusal(Reason::Forbidden, "The node may not be written");
}

Json RealtimeDatabase::ViewOf(const std::string& player, const std::string& path) const {
    // A copy, so redactions never touch the tree. Those that match run in the order they were
    // added, each on what the one before left.
    Json node = Get(path);
    for (const auto& [pattern, redact] : _redactions)
        if (!node.is_null() && MatchPath(pattern, SplitPath(path))) redact(player, node);
    return node;
}

void RealtimeDatabase::Deliver(Session& session, const std::string& path, Json value) {
    session.Send({{"op", "value"}, {"path", path}, {"value", value}});
    // The message has taken its own copy by now, so the value can be moved. Set calls this while
    // looping over the same topics, which is sound because at() replaces a value and never inserts
    // an entry.
    session.Topics.at(path) = std::move(value);
}

} // namespace qd::server
