#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/task.h"

class QUrl;

namespace qd {

class Container;
class Stage;

struct SceneDefinition {
    std::string Name;
    /// Its context is a child of the first of these that is loaded, and ends with it; none means the root context.
    std::vector<std::string> Parents;
    /// Binds the scene's objects; may be empty.
    std::function<void(Container&)> Install;
    /// "Module/File" for File.qml of Quendrel.Module, or a URL; empty for a scene that shows nothing.
    std::string View;
    /// Higher layers lie on top; within a layer, the scene loaded later does.
    int Layer = 0;
    /// Stays when another scene is loaded alone.
    bool KeptAlive = false;
};

/// The address of a scene's view.
QUrl ViewUrl(const std::string& view);

/// Loads scenes side by side. Neither a load nor an unload happens under the feet of the caller: a load waits
/// for a turn of the event loop, an unload for the next frame, and both keep the order in which they were asked for.
class SceneManager : public Owner {
public:
    SceneManager(std::vector<SceneDefinition> definitions, Container& root, Stage& stage);
    ~SceneManager();

    /// Starts the scene's context, then creates its view. False when it was unloaded, or its parent was, before
    /// it got that far. Throws when the scene is unknown or broken. A scene that is loaded stays as it is.
    Task<bool> Load(std::string name);
    /// Unloads every scene that is not kept alive, then loads this one.
    Task<bool> LoadAlone(std::string name);
    /// Ends the scene's children, its view and then its context. Nothing happens for one that is not loaded.
    Task<> Unload(std::string name);
    /// Compiles the scene's view ahead of its load.
    Task<> Prepare(std::string name);

    bool IsLoaded(std::string_view name) const { return Find(name) != nullptr; }
    /// Throws when the scene is not loaded.
    Container& ContextOf(std::string_view name) const;

private:
    struct Scene;

    const SceneDefinition& Definition(std::string_view name) const;
    Scene* Find(std::string_view name) const;
    Scene* FindParent(const SceneDefinition& definition) const;
    void Remove(const Scene& scene);

    const std::vector<SceneDefinition> _definitions;
    Container& _root;
    Stage& _stage;
    std::vector<std::unique_ptr<Scene>> _scenes;
    /// A load that sees its scene's count change while it waits has been overtaken.
    std::map<std::string, int> _unloadCounts;
    /// Unloads that wait for their frame.
    int _pendingUnloads = 0;
};

} // namespace qd
