#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <vector>

#include "platform/runtime/task.h"

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace qd {

class Application;
class Host;

/// The game's window. Its canvas is always 375 units wide and 667 to 860 high, scaled to fit and centred.
class Stage : public QObject, public Owner {
public:
    /// Qt's loading thread starts on `firstViews` before the window opens.
    Stage(Application& application, const std::vector<QUrl>& firstViews);
    ~Stage() override;

    QQuickWindow& Window() const { return *_window; }
    QQuickItem& Canvas() const { return *_canvas; }
    QQmlEngine& Qml() const { return *_qml; }

    /// Compiles a view off the main thread, once. Throws when it is broken.
    Task<QQmlComponent*> Compile(QUrl url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Starts compiling the view the first time it is asked for.
    QQmlComponent& ComponentOf(const QUrl& url);
    void FitCanvas();
    void Forward(const QEvent& event);

    Application& _application;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _canvas = nullptr;
    Host* _host;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> _components;
};

} // namespace qd
