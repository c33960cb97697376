#pragma once

#include "foundation/errors/qd_error.h"
#include "platform/runtime/task.h"

namespace qd {

class Container;
class DebugPanel;

/// The dashboard's options in the debug panel.
class DashboardDebugController : public Owner {
public:
    DashboardDebugController(DebugPanel& panel, Container& scene) : _panel(panel), _scene(scene) {}

    void Initialize();

private:
    void AddDashboardOptions();
    void AddTutorialOptions();
    void AddBackendOptions();
    /// In the panel's order, the statistics between the networking switch and the bots.
    void AddMatchStartOptionsAndStatistics();
    Task<> RefreshAfter(Task<std::expected<void, QDError>> grant);
    Task<> StartEvent();
    void ShowNextPopup();

    DebugPanel& _panel;
    Container& _scene;
    int _nextPopup = 0;
};

} // namespace qd
