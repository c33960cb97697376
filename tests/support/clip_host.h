#pragma once

#include <vector>

#include "platform/runtime/clock.h"
#include "platform/services/web/web_client.h"

namespace qd {

/// A web on which only the shipped clips exist, with a latency in game time.
class ClipHost final : public IWebClient, public Owner {
public:
    static constexpr const char* Origin = "http://clips.test";

    /// For a file of the clips' folder, such as "keeper_high.json".
    static std::string Address(const std::string& file);
    static std::string Shipped(const std::string& file);

    Task<HttpResponse> Send(HttpRequest request) override;

    Seconds Latency{};
    /// Served in place of a file; an empty body is a missing file.
    std::map<std::string, std::string> Replaced;
    std::vector<std::string> Requested;
};

} // namespace qd
