#pragma once

#include "foundation/logging/logger.h"
#include "platform/runtime/command.h"

namespace qd {

class Application;
class Stage;

/// Logs the application's life events, and frees what no scene owns when it quits or is unloaded.
class ApplicationUnloadController : public Owner {
public:
    ApplicationUnloadController(Application& application, Stage& stage);

    void Initialize();

    /// Ends every scene while the process goes on; the game then boots again.
    Command<> Unload;

private:
    void ReleaseScriptResources(std::string_view event);

    const Logger Log = Logging::GetLog("ApplicationUnloadController");
    Application& _application;
    Stage& _stage;
};

} // namespace qd
