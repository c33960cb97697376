/*
 * Logs changes of pause and focus, and has the window release its resources when the application
 * quits or is unloaded. Nothing is heard until Initialize has subscribed.
 */
#include "app/lifecycle/application_unload_controller.h"

#include <QQuickWindow>

#include "platform/engine/application.h"
#include "platform/engine/stage.h"

namespace qd {

ApplicationUnloadController::ApplicationUnloadController(Application& application, Stage& stage)
    : _application(application), _stage(stage) {}

void ApplicationUnloadController::Initialize() {
    Log.Debug("Register");
    // The first value is skipped, here and for the focus, so logging starts with the one after it.
    _application.Paused.Skip(1).Subscribe(*this, [this](bool paused) {
        Log.Debug("OnApplicationPauseStatusChanged(paused: {})", paused ? "True" : "False");
    });
    _application.Focused.Skip(1).Subscribe(*this, [this](bool focused) {
        Log.Debug("OnApplicationFocusChanged(focused: {})", focused ? "True" : "False");
    });
    _application.Quitting.Subscribe(*this, [this] { ReleaseScriptResources("OnApplicationQuitting"); });
    Unload.Subscribe(*this, [this] { ReleaseScriptResources("OnApplicationUnloading"); });
}

void ApplicationUnloadController::ReleaseScriptResources(std::string_view event) {
    Log.Debug(event);
    // Qt frees what it can build again, so the window remains usable after an unload.
    _stage.Window().releaseResources();
}

} // namespace qd
