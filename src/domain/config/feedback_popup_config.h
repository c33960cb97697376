#pragma once

#include "domain/player/player_statistics.h"

namespace qd {

struct FeedbackPopupConfig {
    std::optional<DateTime> DisplayForAccountsCreatedAfter;
    /// The name of the `QDEvent` that may show the popup.
    std::string EventTrigger;
    std::vector<PlayerStatPrecondition> PlayerStatPreconditions;
    int MaxNumberOfDismissals = 0;
    int TimeWindowInHours = 0;
    bool AllowNativeDialog = false;

    std::string Description() const;

    void MapJson(JsonMap& map);
};

} // namespace qd
