#pragma once

#include "platform/runtime/command.h"

namespace qd {

/// Between the two, a curtain keeps every press from the scenes.
struct TransitionOverlayModel {
    Command<> StartTransition;
    Command<> FinishTransition;
};

} // namespace qd
