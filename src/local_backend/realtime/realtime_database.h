#pragma once

#include <functional>

#include "local_backend/core/path_pattern.h"
#include "local_backend/realtime/socket_service.h"

namespace qd::server {

/// A tree of JSON nodes, kept in memory, that players follow over a socket. Only the backend writes
/// it: a player's update is handed to the rule for its path. What no rule allows is forbidden.
/// In a rule's pattern `*` stands for one segment, and the rule is given those segments.
class RealtimeDatabase : public SocketService {
public:
    using ReadRule = std::function<bool(const std::string& player, const PathSegments& wildcards)>;
    /// Acts on the value, or throws a Refusal.
    using WriteRule = std::function<void(const std::string& player, const PathSegments& wildcards, const Json& value)>;

    /// Takes out of a node what that player may not see.
    using Redaction = std::function<void(const std::string& player, Json& node)>;

    /// Starts with an empty "eventList" that everyone reads, and lets players read their own node.
    explicit RealtimeDatabase(Tokens& tokens);

    void AllowRead(std::string_view pattern, ReadRule rule);
    void AllowWrite(std::string_view pattern, WriteRule rule);
    void Redact(std::string_view pattern, Redaction redaction);

    /// Null when the node is absent. The reference holds until the next Set.
    const Json& Get(std::string_view path) const;
    /// Replaces a node, or removes it for null, and tells the listeners whose value has changed.
    void Set(std::string_view path, Json value);

private:
    Json Handle(Session& session, const std::string& operation, const Fields& request) override;
    void RequireReadable(const std::string& player, const std::string& path) const;
    void Update(const std::string& player, const std::string& path, const Fields& values);
    Json ViewOf(const std::string& player, const std::string& path) const;
    void Deliver(Session& session, const std::string& path, Json value);

    Json _root = Json::object();
    std::vector<std::pair<PathSegments, ReadRule>> _readRules;
    std::vector<std::pair<PathSegments, WriteRule>> _writeRules;
    std::vector<std::pair<PathSegments, Redaction>> _redactions;
};

} // namespace qd::server
