#pragma once

#include "composition/game.h"
#include "journeys/support/world.h"
#include "support/screen.h"

namespace qd {

struct ClientOptions {
    /// A later client with the same profile is the same installation, started again.
    std::string Profile = "player";
    EnvironmentPurpose Purpose = EnvironmentPurpose::Local;
    std::uint64_t Seed = 1;
    std::vector<SceneDefinition> Scenes = AllScenes();
};

/// One run of the game, and the player in front of it. It ends with its scope.
class Client : public Game, public Screen {
public:
    explicit Client(World& world, const ClientOptions& options = {});

    /// Presses through the login page, and waits until the scene after it takes presses.
    void SignInAsGuest();
    /// Waits until the scene is loaded and the transition to it has ended.
    void WaitForScene(const std::string& scene);

    /// An object of a loaded scene, or of a scene above it.
    template <class T>
    T& Get(const std::string& scene = "Boot") {
        return Scenes().ContextOf(scene).Resolve<T>();
    }

    std::string PlayerId();
    /// The analytics events of this name so far, each as the JSON text of its parameters.
    std::vector<std::string> AnalyticsEvents(const std::string& name);

private:
    bool IsTransitioning();

    World& _world;
};

} // namespace qd
