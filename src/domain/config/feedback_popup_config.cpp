/*
 * Renders the feedback popup's settings as readable text and ties each field to its JSON name.
 */
#include "domain/config/feedback_popup_config.h"

#include "platform/runtime/json.h"

namespace qd {

// The date is formatted only when there is one; otherwise its place stays blank.
std::string FeedbackPopupConfig::Description() const {
    std::string text = fmt::format("FeedbackPopupConfig: \nDisplayForAccountsCreatedAfter: {} \nEventTrigger: {} \n"
                                   "MaxNumberOfDismissals: {} \nTimeWindowInHours: {} \nPlayerStatPreconditions: \n",
                                   DisplayForAccountsCreatedAfter.transform(FormatDateTime).value_or(""), EventTrigger,
                                   MaxNumberOfDismissals, TimeWindowInHours);
    // Each precondition gets a line of its own, in the configured order; without any, the text
    // ends at their heading.
    for (const auto& [name, value] : PlayerStatPreconditions) text += fmt::format("{}: {} \n", name, value);
    return text;
}

void FeedbackPopupConfig::MapJson(JsonMap& map) {
    map("displayForAccountsCreatedAfter", DisplayForAccountsCreatedAfter);
    map("eventTrigger", EventTrigger);
    map("playerStatPreconditions", PlayerStatPreconditions);
    map("maxNumberOfDismissals", MaxNumberOfDismissals);
    map("timeWindowInHours", TimeWindowInHours);
    map("allowNativeDialog", AllowNativeDialog);
}

} // namespace qd
