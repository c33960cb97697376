#pragma once

#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/stage.h"
#include "platform/runtime/container.h"
#include "platform/runtime/random.h"

namespace qd {

/// One client: its window, its scenes, and the root context, which holds `Application`, `Random`, `Stage` and
/// `SceneManager`. The thread needs a `FrameLoop` first.
class Engine {
public:
    /// The views of `firstScenes` are compiled while the window opens.
    Engine(std::filesystem::path profileFolder, std::uint64_t seed, std::vector<SceneDefinition> scenes,
           const std::vector<std::string>& firstScenes = {});

    /// Bind the program's own settings here before the first scene is loaded.
    Container& Root() { return _root; }
    SceneManager& Scenes() { return _scenes; }

private:
    Application _application;
    Random _random;
    Stage _stage;
    Container _root{"Root"};
    SceneManager _scenes;
};

} // namespace qd
