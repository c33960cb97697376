#pragma once

#include "domain/containers/drop_container.h"
#include "foundation/presenters/ui_models.h"
#include "services/ads/ads_model.h"

namespace qd {

enum class DropDetailAction { StartUnlocking, SpeedUp, InstantUnlock, Open };

struct DropDetailModel : UIDialogModel {
    /// Published again whenever its state may have changed.
    Property<LockableContainerPtr> CurrentDropContainer;
    /// Its state when last configured, or when its countdown ended.
    Property<LockableContainer::State> CurrentDropContainerState{LockableContainer::State::Locked};
    Property<int> Tier;
    /// Its unlock duration, or "0s" once unlocked.
    Property<std::string> StaticDeliveryTime;
    Property<int> InstantUnlockGemPrice;
    Property<std::string> TopContainerAssetAddress;
    Property<std::optional<DateTime>> CurrentDropContainerUnlocksAt;
    Property<std::vector<ContentItem>> DropContainerContent;
    Property<qd::DropDetailAction> DropDetailAction;
    Property<qd::AdButtonState> AdButtonState;
    /// Rich text.
    Property<std::string> AdButtonText;

    Command<LockableContainerPtr> UnlockInstantlyDropContainerRequested;
    Command<LockableContainerPtr> StartUnlockingDropContainer;
    Command<LockableContainerPtr> OpenUnlockedDropContainer;
    /// The countdown reached its end.
    Command<> RequestDropContainerStateUpdate;
    Command<> RequestAd;
};

} // namespace qd
