#include "composition/game.h"

#include "app/app_installers.h"
#include "app/lifecycle/application_unload_controller.h"
#include "foundation/logging/logging_facade.h"

namespace qd {

Game::Game(const GameOptions& options)
    : _environment(options.Environment), _backend{_environment.BackendRestApiUrl},
      // These views start compiling on Qt's loading thread before the window is made; the dashboard's is ready by
      // the time a returning player has signed in.
      _engine(options.ProfileFolder, options.Seed, options.Scenes, {"Boot", "Diagnostics", "Dashboard"}) {
    Container& root = Root();
    root.BindInstance(_environment);
    root.BindInstance(_environment.Purpose);
    root.BindInstance(_backend);
    root.Bind<LoggingFacade>();
    root.Bind<LaunchFailureModel>();
    InstallDiagnostics(root);
    root.Start();

    SceneManager& scenes = Scenes();
    root.Resolve<ApplicationUnloadController>().Unload.Subscribe(scenes, [&scenes] { scenes.LoadAlone("Boot"); });
    scenes.Load("Boot");
    scenes.Load("Diagnostics");
    // Waits for the dashboard's view already on its way, so that a broken one is reported at launch.
    scenes.Prepare("Dashboard");
}

void Game::ShowLaunchFailure(LaunchProblem problem, const std::string& reason) {
    auto& failure = Root().Resolve<LaunchFailureModel>();
    failure.Problem.Set(problem);
    failure.Reason.Set(reason);
    Scenes().LoadAlone("LaunchFailure");
}

} // namespace qd
