#pragma once

#include "app/environment/environment_setup_data.h"
#include "app/launch/launch_failure_model.h"
#include "composition/scenes.h"
#include "platform/engine/engine.h"
#include "platform/services/backend_address.h"

namespace qd {

struct GameOptions {
    std::filesystem::path ProfileFolder;
    /// With the address of a backend.
    EnvironmentSetupData Environment;
    std::uint64_t Seed = std::random_device()();
    /// What the game is made of; a test may add to a scene's bindings.
    std::vector<SceneDefinition> Scenes = AllScenes();
};

/// The whole client: it opens its window and boots. The thread needs a `FrameLoop` first.
class Game {
public:
    explicit Game(const GameOptions& options);

    Container& Root() { return _engine.Root(); }
    SceneManager& Scenes() { return _engine.Scenes(); }

    /// In place of signing in: the game cannot go on, and says why.
    void ShowLaunchFailure(LaunchProblem problem, const std::string& reason);

private:
    EnvironmentSetupData _environment;
    BackendAddress _backend;
    Engine _engine;
};

} // namespace qd
