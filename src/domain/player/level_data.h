#pragma once

#include "platform/runtime/json.h"

namespace qd {

/// The player's level as the backend stores it.
struct LevelData {
    int Xp = 0;
    int Level = 1;

    void MapJson(JsonMap& map) {
        map("xp", Xp);
        map("level", Level);
    }
};

} // namespace qd
