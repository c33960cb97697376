#pragma once

#include <QTcpServer>
#include <map>
#include <string>
#include <vector>

namespace qd {

/// Serves the shipped clips over real HTTP, and in place of any of them whatever a test says.
class ClipServer {
public:
    ClipServer();

    /// For a path under the assets, such as "clips/keeper_high.json".
    std::string Address(const std::string& path = {}) const;

    /// By path; an empty body is a missing file.
    std::map<std::string, std::string> Replaced;
    std::vector<std::string> Requested;

private:
    void Answer(QTcpSocket& socket);

    QTcpServer _server;
};

} // namespace qd
