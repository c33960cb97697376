#pragma once

#include <string>

#include "platform/runtime/property.h"

namespace qd {

enum class LaunchProblem { DamagedDatabase, DiskFull, ReadOnlyProfile, Other };
enum class LaunchChoice { Quit, TryAgain, StartAfresh };

/// Why the game could not start, and how the player chose to go on.
struct LaunchFailureModel {
    Property<LaunchProblem> Problem{LaunchProblem::Other};
    /// As it was reported, for the curious and for bug reports.
    Property<std::string> Reason;
    LaunchChoice Choice = LaunchChoice::Quit;
};

} // namespace qd
