#pragma once

#include "platform/runtime/property.h"

namespace qd {

/// Only its navigator sets the properties; everybody else executes `Navigate`.
template <class Path, class Trigger>
struct NavigationModel {
    /// The destination from the moment a transition starts.
    Property<Path> CurrentPath;
    Property<Path> PreviousPath;
    /// A trigger that the current path does not permit is ignored or throws, as its navigator decides.
    Command<Trigger> Navigate;
    Property<bool> TransitionInProgress;
};

} // namespace qd
