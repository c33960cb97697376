#pragma once

#include "domain/teams/team.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

/// Another player, as far as they are public.
struct PlayerProfilePopupModel : UIDialogModel {
    Property<std::string> PlayerName;
    Property<std::string> AvatarUrl;
    /// Their first saved team; null until it is loaded, and when there is none.
    Property<TeamPtr> Team;
    Property<UIState> CardsState{UIState::Empty};
};

} // namespace qd
