#pragma once

#include <QQmlContext>

namespace qd {

class Container;

/// The QML context of a scene's view, through which its presenters reach the scene's objects.
class SceneContext final : public QQmlContext {
public:
    SceneContext(QQmlEngine& engine, Container& objects) : QQmlContext(&engine), Objects(objects) {}

    Container& Objects;
};

} // namespace qd
