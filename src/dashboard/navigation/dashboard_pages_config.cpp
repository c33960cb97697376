/*
 * Maps the page settings to their JSON keys and translates the message of a disabled page.
 */
#include "dashboard/navigation/dashboard_pages_config.h"

#include "foundation/text/localization.h"

namespace qd {

void DashboardPageSetting::MapJson(JsonMap& map) {
    map("show", Show);
    map("enable", Enable);
    map("message", Message);
}

bool DashboardPagesConfig::PageMessage(const DashboardPageSetting& setting, std::string& message) const {
    // The output is written in both cases, so a caller's earlier text never remains; an empty term
    // is not looked up.
    message = setting.Message.empty() ? "" : Localization::GetTranslation(setting.Message);
    return !setting.Message.empty();
}

void DashboardPagesConfig::MapJson(JsonMap& map) {
    map("leaderboard", Leaderboard);
    map("campaign", Campaign);
    map("league", League);
}

} // namespace qd
