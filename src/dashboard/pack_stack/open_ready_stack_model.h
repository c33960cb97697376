#pragma once

#include <QPointF>

#include "domain/containers/drop_container.h"
#include "platform/runtime/command.h"

namespace qd {

/// A phantom stack is out of sight and takes no taps.
enum class StackDisplayMode { Default, Phantom };

struct NewPacksAnimation {
    /// On the canvas.
    QPointF Origin;
    int Count = 0;
};

/// The packs that need no unlocking.
struct OpenReadyStackModel {
    Property<int> StackCount;
    /// The pack that is opened next.
    Property<OpenReadyContainerPtr> TopContainer;
    Property<StackDisplayMode> DisplayMode;

    /// Lets packs that were just bought fly into the stack.
    Command<NewPacksAnimation> AnimateNewStandardPacks;
    Command<NewPacksAnimation> AnimateNewPremiumPacks;
    Command<OpenReadyContainerPtr> RequestOpenContainer;
    Command<> RequestRecomputingAppropriateStackPosition;
    Command<> RequestObservingRealCountDataIfPossible;
    /// The purchase-complete scene was dismissed.
    Command<> RequestNewPacksAnimationStateCheck;
};

} // namespace qd
