#pragma once

#include "platform/engine/scene_manager.h"

namespace qd {

/// The scene of the services that need a signed-in player. It is loaded once, and stays.
class AuthorisedUserLoader {
public:
    explicit AuthorisedUserLoader(SceneManager& scenes) : _scenes(scenes) {}

    Task<bool> Load() { return _scenes.Load("AuthorisedUser"); }
    /// Nothing when the scene is not loaded.
    Task<> Unload() { return _scenes.Unload("AuthorisedUser"); }

private:
    SceneManager& _scenes;
};

} // namespace qd
