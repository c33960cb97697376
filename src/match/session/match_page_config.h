/*
 * Holds the match page's one JSON switch, off by default.
 */
#pragma once

#include "platform/runtime/json.h"

namespace qd {

struct MatchPageConfig {
    bool UseRoleAnimations = false;

    void MapJson(JsonMap& map) { map("useRoleAnimations", UseRoleAnimations); }
};

} // namespace qd
