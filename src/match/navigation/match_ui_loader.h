#pragma once

#include "platform/engine/scene_manager.h"
#include "platform/runtime/property.h"

namespace qd {

/// Loads the match screen over its match scene. As that scene's child, it ends with it, loaded or not: a screen
/// whose load finished after the match had ended would stay over the dashboard, using objects that are gone.
class MatchUILoader : public Owner {
public:
    explicit MatchUILoader(SceneManager& scenes) : _scenes(scenes) {}

    Task<> Initialize() {
        co_await _scenes.Load("MatchUI");
        IsLoading.Set(false);
    }

    Property<bool> IsLoading{true};

private:
    SceneManager& _scenes;
};

} // namespace qd
