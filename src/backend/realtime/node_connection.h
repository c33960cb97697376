#pragma once

#include "domain/backend/connections.h"
#include "foundation/logging/logger.h"
#include "platform/services/realtime/realtime_database.h"

namespace qd {

/// What every connection does with its node of the realtime database: start, stop, publish, and write a cell.
class NodeConnection : public Owner {
public:
    struct Node {
        std::string Path;
        std::string LoggerName;
        /// Comes before each value in the log; empty logs none.
        std::string LogPrefix;
        /// The value goes to the console, as a plain line, rather than to the logger at Debug.
        bool LogsToConsole = false;
        /// A failed write gives its error on a line of its own, rather than after the words.
        bool FailureBelow = false;
    };

    /// Keeps `record` equal to what `read` makes of the node, and empty while there is no node.
    template <class Record, class Read>
    NodeConnection(IRealtimeDatabase& database, Node node, Property<Record>& record, Read read)
        : _database(database), _node(std::move(node)), _log(Logging::GetLog(_node.LoggerName)),
          _publish([&record, read](const Json* value) { record.Set(value ? read(*value) : Record()); }) {}

    /// Listens once a read has shown that the node can be reached; without a connection it tries again once there is
    /// one.
    BackendTask<> Start();
    BackendTask<> Stop();
    void Listen();
    BackendTask<> WriteCell(std::string path, std::string childPath, int sectorId);

private:
    void Receive(const Json& value);

    IRealtimeDatabase& _database;
    const Node _node;
    const Logger _log;
    const std::function<void(const Json*)> _publish;
    bool _isWanted = false;
    Owner _listener;
    Owner _retry;
};

} // namespace qd
