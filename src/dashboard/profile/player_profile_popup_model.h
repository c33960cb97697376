#pragma once

#include "domain/teams/team.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

/// Another player, as far as they are public.
struct PlayerProfilePopupModel : UIDialogModel {
    Property<std::string> PlayerName;
    Property<std::string> AvatarUrl;
    /// Their saved teams; none until they are loaded, and when there are none.
    Property<std::optional<qd::TeamPreferences>> TeamPreferences;
    /// Given to every card view; a card that is shown is idle from then on.
    Property<UIState> CardsState;
};

} // namespace qd
