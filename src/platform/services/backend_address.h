#pragma once

#include <string>

namespace qd {

/// Where the outside services are. Bound in the root context.
struct BackendAddress {
    /// As in "http://127.0.0.1:8470", with no slash at the end. The same host and port answer network time.
    std::string Url;
};

} // namespace qd
