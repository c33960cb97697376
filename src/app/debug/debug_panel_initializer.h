#pragma once

#include "app/debug/circle_gesture_detector.h"
#include "foundation/records/enums.h"
#include "platform/runtime/owner.h"

namespace qd {

class Application;
class ApplicationUnloadController;
class DebugPanel;
class Random;
class Stage;
class UserReporter;
struct PointerEvent;

/// Gives the debug panel the application's own entries, and opens it on three circles.
class DebugPanelInitializer : public Owner {
public:
    DebugPanelInitializer(const EnvironmentPurpose& purpose, DebugPanel& panel, UserReporter& reporter,
                          ApplicationUnloadController& unloader, Application& application, Stage& stage,
                          Random& random);

    /// Only the first call counts.
    void Init();

private:
    void AddOptions();
    void AddInformation();
    void OnPointer(const PointerEvent& event);

    const EnvironmentPurpose _purpose;
    DebugPanel& _panel;
    UserReporter& _reporter;
    ApplicationUnloadController& _unloader;
    Application& _application;
    Stage& _stage;
    Random& _random;
    CircleGestureDetector _gesture;
    bool _isPointerHeld = false;
};

} // namespace qd
