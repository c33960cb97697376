#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct EventConnectingPageModel : PageModel {
    Property<bool> WaitingForNextRound;
    Property<int> PlayerTeamOverall;
    /// Only for an event that had not begun when the player joined.
    Property<std::optional<DateTime>> MatchStartTime;
    Command<> LeaveEvent;
    /// A round has opened that the player can take part in.
    Command<> EventConnected;
};

struct EventResultPageModel : PageModel {};

} // namespace qd
