#pragma once

#include "domain/match/event_state_models.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

using EventGame = EventListItem;

struct PlayPageModel : PageModel {
    Command<> PlayDuel;
    /// Carries the event's id.
    Command<std::string> PlayEvent;
    /// By start time.
    Property<std::vector<EventGame>> EventGames;
};

} // namespace qd
