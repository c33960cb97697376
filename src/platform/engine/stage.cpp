/*
 * Opens the game's window with one scaled canvas in it, and carries the window's events to the
 * application. The constructor sets up the QML engine, starts compiling the first views, then
 * builds the window and the canvas. From then on eventFilter hands the window's events to Forward,
 * which sets the application's state, runs its commands or refits the canvas. Views come from one
 * cache of components, filled by ComponentOf and awaited through Compile.
 */
#include "platform/engine/stage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "platform/engine/application.h"
#include "platform/engine/art_provider.h"
#include "platform/engine/host.h"
#include "platform/runtime/console.h"
#include "platform/runtime/worker.h"

void qml_register_types_Quendrel_Platform();

namespace qd {
namespace {

constexpr qreal CanvasWidth = 375;
constexpr qreal MinCanvasHeight = 667;
constexpr qreal MaxCanvasHeight = 860;
constexpr QSize PreferredWindowSize(405, 880);

Host* HostOf(QQmlEngine& engine) {
    // The module would register itself at its first import, but its singleton is needed before that.
    static const int type = (qml_register_types_Quendrel_Platform(), qmlTypeId("Quendrel.Platform", 1, 0, "Host"));
    return engine.singletonInstance<Host*>(type);
}

} // namespace

// _host needs the engine, so _qml must stay declared before it. Members go in reverse order, which
// destroys the components and the window before their engine.
Stage::Stage(Application& application, const std::vector<QUrl>& firstViews)
    : _application(application), _qml(std::make_unique<QQmlEngine>()), _host(HostOf(*_qml)) {
    _qml->addImportPath("qrc:/qml");
    _qml->addImageProvider("art", new ArtProvider);
    // Making the window holds the main thread for a while (the graphics driver loads), long enough for Qt's loading
    // thread to get well into the first views.
    for (const QUrl& view : firstViews) ComponentOf(view);
    _window = std::make_unique<QQuickWindow>();
    _canvas = new QQuickItem(_window->contentItem());
    _qml->setIncubationController(_window->incubationController());
    connect(_host, &Host::buttonClicked, this, [this] { Guarded([this] { _application.ButtonClicked.Execute(); }); });

    // FitCanvas places the canvas by its top left corner; Qt's default origin, the centre, would
    // shift it when scaled.
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    _canvas->setClip(true);
    _window->setTitle("Quendrel");
    _window->setColor(QColor(0x03, 0x06, 0x14));
    _window->setMinimumSize({225, 400});
    const QSize room = _window->screen()->availableSize() * 0.92;
    // With 1366x728 available, room is 1257x670 and the window opens at 308x670; on a large screen
    // boundedTo stops it at 405x880.
    _window->resize(PreferredWindowSize.boundedTo(PreferredWindowSize.scaled(room, Qt::KeepAspectRatio)));
    _window->installEventFilter(this);
    FitCanvas();
    _window->show();
}

Stage::~Stage() {
    Release();
    // The window may still send events while it is being destroyed, and they would reach Forward
    // with the stage half gone.
    _window->removeEventFilter(this);
}

QQmlComponent& Stage::ComponentOf(const QUrl& url) {
    auto& cached = _components[url];
    if (!cached) cached = std::make_unique<QQmlComponent>(_qml.get(), url, QQmlComponent::Asynchronous);
    return *cached;
}

Task<QQmlComponent*> Stage::Compile(QUrl url) {
    QQmlComponent* const component = &ComponentOf(url);
    // A component that has finished loading sends no further statusChanged, so waiting for one
    // would never end.
    if (component->isLoading()) {
        const PendingWork pending;
        const Completion<> compiled;
        connect(component, &QQmlComponent::statusChanged, this, [compiled] { compiled.Complete(); });
        co_await compiled.GetTask();
    }
    if (component->isError()) throw std::runtime_error(component->errorString().toStdString());
    co_return component;
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    Guarded([&] { Forward(*event); });
    return false;
}

void Stage::FitCanvas() {
    const QSizeF window = _window->size();
    // The smaller ratio wins, so the canvas fits both ways and is never under 667 high. A 375x1000
    // window gives scale 1, a height capped at 860 and margins of 70 above and below.
    const qreal scale = std::min(window.width() / CanvasWidth, window.height() / MinCanvasHeight);
    if (scale <= 0) return;
    const QSizeF size(CanvasWidth, std::min(window.height() / scale, MaxCanvasHeight));
    const QSizeF margin = (window - size * scale) / 2;
    _canvas->setScale(scale);
    _canvas->setSize(size);
    _canvas->setPosition({std::round(margin.width()), std::round(margin.height())});
    _host->SetPixelsPerUnit(scale * _window->effectiveDevicePixelRatio());
}

void Stage::Forward(const QEvent& event) {
    const auto pointer = [&](PointerEvent::Phase phase) {
        // Undoes the canvas's margin and scale: in a 375x1000 window a press at y 100 becomes y
        // 30. The cast holds only for mouse events.
        _application.Pointer.Execute({phase, _canvas->mapFromScene(static_cast<const QMouseEvent&>(event).position())});
    };
    switch (event.type()) {
    case QEvent::Resize: FitCanvas(); break;
    case QEvent::Close: _application.Quit(); break;
    case QEvent::FocusIn: _application.Focused.Set(true); break;
    case QEvent::FocusOut: _application.Focused.Set(false); break;
    case QEvent::WindowStateChange: _application.Paused.Set(_window->windowState() == Qt::WindowMinimized); break;
    case QEvent::MouseButtonPress: pointer(PointerEvent::Phase::Down); break;
    case QEvent::MouseMove: pointer(PointerEvent::Phase::Move); break;
    case QEvent::MouseButtonRelease: pointer(PointerEvent::Phase::Up); break;
    case QEvent::KeyPress:
        // A held key reports once. Escape and Back run KeyPressed first, then BackPressed.
        if (const auto& key = static_cast<const QKeyEvent&>(event); !key.isAutoRepeat()) {
            _application.KeyPressed.Execute(key.key());
            if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) _application.BackPressed.Execute();
        }
        break;
    default: break;
    }
}

} // namespace qd
