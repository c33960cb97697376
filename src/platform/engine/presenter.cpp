/*
 * Drives a presenter through its steps from QML's own events: completion resolves the injections
 * and creates it, the `enabled` property switches it on and off, and the component's destruction
 * ends it. Flags swapped with `std::exchange` make each transition happen once, however often it
 * is asked for.
 */
#include "platform/engine/presenter.h"

#include <QQmlComponent>

#include "platform/engine/scene_context.h"

namespace qd {
namespace {

Container& ObjectsOf(const QObject& presenter) {
    for (QQmlContext* context = qmlContext(&presenter); context; context = context->parentContext())
        if (const auto* const scene = dynamic_cast<SceneContext*>(context)) return scene->Objects;
    throw std::logic_error(std::string(presenter.metaObject()->className()) + " is not part of a scene");
}

} // namespace

void Presenter::componentComplete() {
    // The view's end is announced while the presenter is still whole, which a destructor would be too late for.
    connect(qmlAttachedPropertiesObject<QQmlComponent>(this), SIGNAL(destruction()), this, SLOT(End()));
    Guarded([this] {
        Container& objects = ObjectsOf(*this);
        for (const auto& inject : std::exchange(_injections, {})) inject(objects);
        // Reached only when every injection resolved. If one throws, the flag stays false, so
        // `Handle` and `End` do nothing.
        _isAlive = true;
        OnCreate();
        if (_isEnabled) Enable();
    });
}

void Presenter::SetEnabled(bool enabled) {
    // The wish is stored even before creation, when `Handle` drops the call; `componentComplete`
    // acts on it later.
    if (std::exchange(_isEnabled, enabled) == enabled) return;
    Handle([&] { enabled ? Enable() : Disable(); });
    Q_EMIT enabledChanged();
}

void Presenter::Enable() {
    if (std::exchange(_isRunning, true)) return;
    if (!_hasStarted) {
        // `WhileEnabled` owns the wait, so disabling before that frame cancels the start and the
        // next enable asks again.
        AfterFrames(WhileEnabled, 1, [this] {
            _hasStarted = true;
            OnStart();
        });
    }
    OnEnable();
}

void Presenter::Disable() {
    if (!std::exchange(_isRunning, false)) return;
    WhileEnabled.Release();
    OnDisable();
}

void Presenter::End() {
    if (!std::exchange(_isAlive, false)) return;
    // Guarded apart, so that a throwing `OnDisable` does not keep `OnDestroy` from running.
    Guarded([this] { Disable(); });
    Guarded([this] { OnDestroy(); });
    WhileEnabled.Release();
    Release();
}

} // namespace qd
