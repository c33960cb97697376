#pragma once

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "platform/runtime/json.h"

namespace qd {

/// A setting that is missing is neither shown nor enabled.
struct DashboardPageSetting {
    /// Whether the page's entry is visible.
    bool Show = false;
    bool Enable = false;
    /// The term that says why the page is disabled; may be empty.
    std::string Message;

    void MapJson(JsonMap& map);
};

struct DashboardPagesConfig {
    DashboardPageSetting Leaderboard;
    DashboardPageSetting Campaign;
    DashboardPageSetting League;

    bool ShowPage(const DashboardPageSetting& setting) const { return setting.Show; }
    bool EnablePage(const DashboardPageSetting& setting) const { return setting.Enable; }
    /// False, with an empty text, when the setting has no message; else its translation.
    bool PageMessage(const DashboardPageSetting& setting, std::string& message) const;

    void MapJson(JsonMap& map);
};

} // namespace qd
