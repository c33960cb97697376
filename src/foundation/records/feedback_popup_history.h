/*
 * Holds the player's answers to the feedback popup; the strings in `MapJson` are the saved format,
 * apart from the field names.
 */
#pragma once

#include "platform/runtime/json.h"

namespace qd {

struct FeedbackPopupHistory {
    bool PlayerFeedbackProvided = false;
    std::vector<DateTime> DismissedFeedbackPopups;

    /// For the log.
    std::string Description() const;

    void MapJson(JsonMap& map) {
        map("PlayerFeedbackProvided", PlayerFeedbackProvided);
        map("DismissedFeedbackPopups", DismissedFeedbackPopups);
    }
};

} // namespace qd
