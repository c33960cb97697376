#pragma once

#include <string>
#include <vector>

namespace qd::server {

struct Services;

/// The ids of the invented players who keep the boards alive, from the weakest to the strongest. Each
/// has a profile and a public line-up. They are created with the database.
std::vector<std::string> LoadRivals(Services& services);

} // namespace qd::server
