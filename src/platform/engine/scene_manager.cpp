/*
 * Keeps the loaded scenes in load order, each with its own object container, QML context and view.
 * Loads and unloads are coroutines that wait before they touch the list, so the state they rely on
 * can change meanwhile; the unload counts and a fresh parent lookup after the wait catch that.
 * Since a parent is always in the list before its children, removal runs from the back.
 */
#include "platform/engine/scene_manager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "platform/engine/scene_context.h"
#include "platform/engine/stage.h"
#include "platform/runtime/container.h"
#include "platform/runtime/memory_pools.h"
#include "platform/runtime/timers.h"

namespace qd {

// "Home/HomePage" becomes "qrc:/qml/Quendrel/Home/HomePage.qml"; a name with a colon is taken as a
// whole URL.
QUrl ViewUrl(const std::string& view) {
    const QString name = QString::fromStdString(view);
    return name.contains(':') ? name : "qrc:/qml/Quendrel/" + name + ".qml";
}

// The order of the members matters: they are destroyed in reverse, so the view goes first, then
// its context, then the objects that both reach into.
struct SceneManager::Scene {
    Scene(const SceneDefinition& definition, const Scene* parent, Container& parentObjects, QQmlEngine& engine)
        : Definition(definition), Parent(parent), Objects(definition.Name, &parentObjects), Context(engine, Objects) {}

    // Creation is split in two so that the view has its size, layer and canvas before
    // `completeCreate` runs the presenters' `componentComplete`.
    void Show(QQmlComponent& component, QQuickItem& canvas) {
        View.reset(qobject_cast<QQuickItem*>(component.beginCreate(&Context)));
        // Null when creation failed, and also when the root of the view is not a `QQuickItem`.
        if (!View) throw std::runtime_error(component.errorString().toStdString());
        const auto fill = [view = View.get(), &canvas] { view->setSize(canvas.size()); };
        QObject::connect(&canvas, &QQuickItem::heightChanged, View.get(), fill);
        fill();
        View->setZ(Definition.Layer);
        View->setParentItem(&canvas);
        component.completeCreate();
    }

    const SceneDefinition& Definition;
    const Scene* const Parent;
    Container Objects;
    SceneContext Context;
    std::unique_ptr<QQuickItem> View;
};

SceneManager::SceneManager(std::vector<SceneDefinition> definitions, Container& root, Stage& stage)
    : _definitions(std::move(definitions)), _root(root), _stage(stage) {}

SceneManager::~SceneManager() {
    while (!_scenes.empty()) Remove(*_scenes.back());
    Release();
}

Task<bool> SceneManager::Load(std::string name) {
    const SceneDefinition& definition = Definition(name);
    // Read before the first wait, so that an unload counted during any of the waits shows as a
    // difference afterwards.
    const int unloadCount = _unloadCounts[name];
    QQmlComponent* const component =
        definition.View.empty() ? nullptr : co_await _stage.Compile(ViewUrl(definition.View));
    // An unload waits for the next frame; a load called after it must not overtake it.
    if (_pendingUnloads > 0) co_await NextFrame();
    else co_await NextTurn();

    // Looked up only after the waits, since a parent may have come or gone meanwhile. A scene that
    // names no parents hangs on the root instead.
    Scene* const parent = FindParent(definition);
    if (unloadCount != _unloadCounts[name] || (!parent && !definition.Parents.empty())) co_return false;
    // Two loads of one scene can wait side by side; the later one finds it loaded here.
    if (IsLoaded(name)) co_return true;

    // The list holds pointers, so this reference survives the list growing while the scene is
    // installed or shown.
    Scene& scene = *_scenes.emplace_back(
        std::make_unique<Scene>(definition, parent, parent ? parent->Objects : _root, _stage.Qml()));
    try {
        // Bindings come before the start, and both before the view, whose presenters resolve their
        // dependencies from these objects as they are created.
        if (definition.Install) definition.Install(scene.Objects);
        scene.Objects.Start();
        if (component) scene.Show(*component, _stage.Canvas());
    } catch (...) {
        // Takes the half-built scene out again, so that `IsLoaded` does not report it and a later
        // load can try afresh.
        Remove(scene);
        throw;
    }
    co_return true;
}

Task<bool> SceneManager::LoadAlone(std::string name) {
    // Compiling first leaves the old scenes up while it runs, and an unknown name or a failed
    // compile throws before any scene is removed.
    co_await Prepare(name);
    co_await NextFrame();
    // A removal takes the scene and its children, which lie behind it, so the lower indexes still
    // to be visited stay valid. A kept-alive child still ends with a parent that is not kept.
    for (auto index = _scenes.size(); index-- > 0;)
        if (!_scenes[index]->Definition.KeptAlive) Remove(*_scenes[index]);
    // Values that scripts held may still run timers on the objects that have just ended.
    _stage.Qml().collectGarbage();
    co_return co_await Load(name);
}

Task<> SceneManager::Unload(std::string name) {
    // The count marks loads already waiting as overtaken, while the pending number makes later
    // loads wait for a frame too.
    ++_unloadCounts[name];
    ++_pendingUnloads;
    co_await NextFrame();
    --_pendingUnloads;
    if (const Scene* const scene = Find(name)) Remove(*scene);
    // A scene has just ended, at a change of screen, where a few milliseconds go unseen.
    ReturnFreeMemory();
}

Task<> SceneManager::Prepare(std::string name) {
    if (const std::string& view = Definition(name).View; !view.empty()) co_await _stage.Compile(ViewUrl(view));
}

Container& SceneManager::ContextOf(std::string_view name) const {
    if (Scene* const scene = Find(name)) return scene->Objects;
    throw std::logic_error("Scene " + std::string(name) + " is not loaded");
}

const SceneDefinition& SceneManager::Definition(std::string_view name) const {
    const auto found = std::ranges::find(_definitions, name, &SceneDefinition::Name);
    if (found == _definitions.end()) throw std::logic_error("Unknown scene " + std::string(name));
    return *found;
}

SceneManager::Scene* SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_scenes, [&](const auto& scene) { return scene->Definition.Name == name; });
    return found == _scenes.end() ? nullptr : found->get();
}

SceneManager::Scene* SceneManager::FindParent(const SceneDefinition& definition) const {
    for (const std::string& name : definition.Parents)
        if (Scene* const parent = Find(name)) return parent;
    return nullptr;
}

void SceneManager::Remove(const Scene& scene) {
    // Children were loaded after their parent, so going backwards meets them first.
    for (auto index = _scenes.size(); index-- > 0;) {
        if (_scenes[index]->Parent == &scene) {
            Remove(*_scenes[index]);
        } else if (_scenes[index].get() == &scene) {
            // Held here so that the scene is already off the list when its destructor runs, at the
            // return. With A, its child B and B's child C, removing A ends C, then B, then A.
            const auto ending = std::move(_scenes[index]);
            _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

} // namespace qd
