/*
 * Enables the debug panel, fills it with entries about the application, and watches the pointer
 * for the gesture that makes it visible. The entries and the pointer subscription are tied to this
 * object as their owner. Positions reach the gesture detector only while the pointer is held, and
 * the end of a hold starts the gesture over.
 */
#include "app/debug/debug_panel_initializer.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "app/debug/debug_panel.h"
#include "app/lifecycle/application_unload_controller.h"
#include "app/reports/user_reporter.h"
#include "foundation/build_info/build_meta_data.h"
#include "platform/engine/application.h"
#include "platform/engine/stage.h"
#include "platform/runtime/random.h"

namespace qd {

DebugPanelInitializer::DebugPanelInitializer(const EnvironmentPurpose& purpose, DebugPanel& panel,
                                             UserReporter& reporter, ApplicationUnloadController& unloader,
                                             Application& application, Stage& stage, Random& random)
    : _purpose(purpose), _panel(panel), _reporter(reporter), _unloader(unloader), _application(application),
      _stage(stage), _random(random) {}

void DebugPanelInitializer::Init() {
    // A second run would list the entries twice and feed every pointer event to the detector
    // twice.
    if (_panel.IsEnabled()) return;
    // This comes before the entries, because a disabled panel ignores what is added to it.
    _panel.Enable();
    AddOptions();
    AddInformation();
    _application.Pointer.Subscribe(*this, &DebugPanelInitializer::OnPointer);
}

void DebugPanelInitializer::AddOptions() {
    const auto add = [this](std::string name, Action action) {
        _panel.AddAction(*this, "Application", std::move(name), std::move(action));
    };
    const auto hide = [this] { _panel.Visible.Set(false); };
    add("CreateBugReport", [this, hide] {
        _reporter.CreateUserReport();
        hide();
    });
    add("ThrowFakeException", [this, hide] {
        // The panel is hidden first, since nothing after the throw would run.
        hide();
        throw std::runtime_error(fmt::format("This is a fake test exception #{}", _random.Range(100, 10'000)));
    });
    // A new start of the game sets the panel up afresh, closed.
    add("ApplicationUnload", [this, hide] {
        hide();
        _unloader.Unload.Execute();
    });
    add("ApplicationQuit", [this] { _application.Quit(); });
}

void DebugPanelInitializer::AddInformation() {
    _panel.AddInformation(*this, "Game", "Version", [] { return BuildMetaData::Instance().FullVersionText(); });
    _panel.AddInformation(*this, "Game", "Build Date/Time", [] { return BuildMetaData::Instance().BuildDateTime; });
    _panel.AddInformation(*this, "Game", "Environment", [this] { return ToString(_purpose); });
    _panel.AddInformation(*this, "Game", "Safe Area", [this] {
        // Mapping to the scene takes in the canvas's own offset and scale; toRect then rounds to
        // whole units.
        const QRect area = _stage.Canvas().mapRectToScene(_stage.Canvas().boundingRect()).toRect();
        return fmt::format("{} × {} at {}, {}", area.width(), area.height(), area.x(), area.y());
    });
}

void DebugPanelInitializer::OnPointer(const PointerEvent& event) {
    // A move leaves the hold as it was. Down begins it, and whatever other phase comes ends it.
    if (event.Kind != PointerEvent::Phase::Move) _isPointerHeld = event.Kind == PointerEvent::Phase::Down;
    // Position and window size are scaled alike, so that the detector compares pixels with pixels:
    // at a ratio of 2, a window of 400 × 800 is passed as 800 × 1600.
    if (!_isPointerHeld) _gesture.Reset();
    else if (const qreal pixels = _stage.Window().devicePixelRatio(); _gesture.UpdateCircleGesture(
                 _stage.Canvas().mapToScene(event.Position) * pixels, _stage.Window().size() * pixels))
        _panel.Visible.Set(true);
}

} // namespace qd
