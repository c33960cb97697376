#include "platform/engine/engine.h"

#include <QUrl>

namespace qd {
namespace {

std::vector<QUrl> ViewsOf(const std::vector<SceneDefinition>& scenes, const std::vector<std::string>& names) {
    std::vector<QUrl> views;
    for (const SceneDefinition& scene : scenes)
        if (!scene.View.empty() && std::ranges::find(names, scene.Name) != names.end())
            views.push_back(ViewUrl(scene.View));
    return views;
}

} // namespace

Engine::Engine(std::filesystem::path profileFolder, std::uint64_t seed, std::vector<SceneDefinition> scenes,
               const std::vector<std::string>& firstScenes)
    : _application(std::move(profileFolder)), _random(seed), _stage(_application, ViewsOf(scenes, firstScenes)),
      _scenes(std::move(scenes), _root, _stage) {
    _root.BindInstance(_application);
    _root.BindInstance(_random);
    _root.BindInstance(_stage);
    _root.BindInstance(_scenes);
}

} // namespace qd
