#pragma once

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "platform/runtime/json.h"

namespace qd {

class ToastMessageService;

/// A setting that is missing is neither shown nor enabled.
struct DashboardPageSetting {
    /// Whether the page's entry is visible.
    bool Show = false;
    bool Enable = false;
    /// The term that says why the page is disabled; may be empty.
    std::string Message;

    /// For a tap on the entry: true when the page may open, else its message is toasted.
    bool Admit(ToastMessageService& toasts) const;

    void MapJson(JsonMap& map);
};

struct DashboardPagesConfig {
    DashboardPageSetting Leaderboard;
    DashboardPageSetting Campaign;
    DashboardPageSetting League;

    /// Every other page is shown and enabled.
    DashboardPageSetting SettingOf(DashboardNavigationPath page) const;

    void MapJson(JsonMap& map);
};

} // namespace qd
