#pragma once

#include <map>
#include <string>

#include "track.h"

namespace qd::sounds {

/// By the names in assets/data/sounds.json.
using Library = std::map<std::string, Track>;

void AddMenuSounds(Library& library);
void AddMatchSounds(Library& library);
void AddMusic(Library& library);

} // namespace qd::sounds
