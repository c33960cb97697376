#pragma once

#include <optional>

#include "composition/game.h"

namespace qd {

namespace server {
class BackendThread;
}

/// The game and, unless it plays on a backend elsewhere, the built-in one under its profile. When that cannot start,
/// the game says why on its screen in place of signing in, and the player chooses how to go on.
class Launch {
public:
    explicit Launch(GameOptions options);
    ~Launch();

    Game& TheGame() { return *_game; }

    /// What the player chose on the failure screen; to quit when there was none.
    LaunchChoice Choice();

    /// Sets the built-in backend's damaged database aside, so that the next launch begins a new one.
    static void SetDatabaseAside(const std::filesystem::path& profileFolder);

private:
    std::unique_ptr<server::BackendThread> _backend;
    std::optional<Game> _game;
};

} // namespace qd
