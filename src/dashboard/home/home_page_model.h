#pragma once

#include "domain/containers/drop_container.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

struct HomePageModel : PageModel {
    /// A duel of the player's is still running.
    Property<bool> GameInProgress;
    /// None until the inventory has been read.
    Property<std::optional<std::vector<LockableContainerPtr>>> DropContainers;
    Command<DropContainerPtr> OpenUnlockedDropContainer;
    Command<LockableContainerPtr> DropDetailRequested;
    /// A slot's countdown reached zero.
    Command<> UnlockingFinished;
    Command<> PlayButtonClicked;
    Command<> CampaignButtonClicked;
    /// The slots whose new pack is still flying in; a popup would hide it.
    Property<int> ContainersArriving;
};

} // namespace qd
