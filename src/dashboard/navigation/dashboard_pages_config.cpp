#include "dashboard/navigation/dashboard_pages_config.h"

#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"

namespace qd {

bool DashboardPageSetting::Admit(ToastMessageService& toasts) const {
    if (!Enable && !Message.empty()) toasts.ShowNew(Localization::GetTranslation(Message));
    return Enable;
}

void DashboardPageSetting::MapJson(JsonMap& map) {
    map("show", Show);
    map("enable", Enable);
    map("message", Message);
}

DashboardPageSetting DashboardPagesConfig::SettingOf(DashboardNavigationPath page) const {
    switch (page) {
    case DashboardNavigationPath::Leaderboard: return Leaderboard;
    case DashboardNavigationPath::Campaign: return Campaign;
    case DashboardNavigationPath::League: return League;
    default: return {.Show = true, .Enable = true};
    }
}

void DashboardPagesConfig::MapJson(JsonMap& map) {
    map("leaderboard", Leaderboard);
    map("campaign", Campaign);
    map("league", League);
}

} // namespace qd
