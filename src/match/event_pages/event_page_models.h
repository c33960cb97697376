#pragma once

#include "foundation/presenters/ui_models.h"
#include "match/pages/page_models.h"

namespace qd {

/// `InMatchmaking`, `IsConnecting` and `PlayerData` are written by nothing in an event.
struct EventConnectingPageModel : PageModel {
    Property<bool> InMatchmaking;
    Property<bool> IsConnecting;
    Property<bool> WaitingForNextRound;
    Property<std::optional<PlayerMatchmakingData>> PlayerData;
    Property<int> PlayerTeamOverall;
    /// Only for an event that had not begun when the player joined.
    Property<std::optional<DateTime>> MatchStartTime;
    Command<> LeaveEvent;
    /// A round has opened that the player can take part in.
    Command<> EventConnected;
};

/// Continuing goes through `CloseCommand`; nothing executes `Continue`.
struct EventResultPageModel : PageModel {
    Command<> Continue;
};

} // namespace qd
