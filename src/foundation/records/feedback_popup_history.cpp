/*
 * Writes the history as text, with its dates in UTC through `gmtime`. Every date is followed by a
 * comma and a space, the last one too; no dismissals give `[]`.
 */
#include "foundation/records/feedback_popup_history.h"

#include <fmt/chrono.h>

namespace qd {

std::string FeedbackPopupHistory::Description() const {
    std::string dismissals;
    for (const DateTime date : DismissedFeedbackPopups)
        dismissals += fmt::format("{:%Y %B %d %I:%M:%S}, ", fmt::gmtime(std::chrono::system_clock::to_time_t(date)));
    return fmt::format(
        "FeedbackPopup History: \nPlayerFeedbackProvided: {} \nNumber of Dismissals: {} \nDismissals: [{}]",
        PlayerFeedbackProvided ? "True" : "False", DismissedFeedbackPopups.size(), dismissals);
}

} // namespace qd
