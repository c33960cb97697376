#include "backend/realtime/node_connection.h"

#include <nlohmann/json.hpp>

#include "backend/realtime/firebase_connection.h"
#include "platform/runtime/console.h"

namespace qd {

BackendTask<> NodeConnection::Start() {
    _listener.Release();
    _retry.Release();
    _isWanted = true;
    if (const auto read = co_await _database.Get(_node.Path); !read) {
        _log.Warn("Error during Start\n{}", read.error().Message);
        // Read without a connection, the node would never be followed: it is started again once there is one.
        if (read.error().Code == 0 && _isWanted)
            _database.Connected().Skip(1).WhereTrue().First().Subscribe(_retry, [this] { Start(); });
        co_return std::unexpected(ToBackendError(read.error()));
    }
    // It may have been stopped during the read.
    if (_isWanted) Listen();
    co_return {};
}

BackendTask<> NodeConnection::Stop() {
    _isWanted = false;
    _listener.Release();
    _retry.Release();
    co_return {};
}

void NodeConnection::Listen() {
    _listener.Release();
    _database.Listen(_listener, _node.Path, [this](const Json& value) { Receive(value); });
}

BackendTask<> NodeConnection::WriteCell(std::string path, std::string childPath, int sectorId) {
    const auto written = co_await _database.UpdateChild(std::move(path), std::move(childPath), sectorId);
    if (written) co_return {};
    _log.Warn(std::string(_node.FailureBelow ? "Error during AddActionInput\n" : "Error during AddActionInput ") +
              written.error().Message);
    co_return std::unexpected(ToBackendError(written.error()));
}

void NodeConnection::Receive(const Json& value) {
    // A node that is gone has no text.
    const std::string text = value.is_null() ? "" : value.dump();
    if (_node.LogsToConsole) Console::Write(LogType::Log, _node.LogPrefix + text);
    else if (!_node.LogPrefix.empty()) _log.Debug(_node.LogPrefix + text);
    _publish(value.is_null() ? nullptr : &value);
}

} // namespace qd
