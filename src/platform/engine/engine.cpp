/*
 * Builds the parts of a client, hands the stage the views of the first scenes, and binds the
 * shared parts into the root container.
 */
#include "platform/engine/engine.h"

#include <QUrl>

namespace qd {
namespace {

// In the order asked for, which is the order in which Qt's loading thread takes them.
std::vector<QUrl> ViewsOf(const std::vector<SceneDefinition>& scenes, const std::vector<std::string>& names) {
    std::vector<QUrl> views;
    for (const std::string& name : names) {
        const auto scene = std::ranges::find(scenes, name, &SceneDefinition::Name);
        if (scene == scenes.end()) throw std::logic_error("Unknown scene " + name);
        if (!scene->View.empty()) views.push_back(ViewUrl(scene->View));
    }
    return views;
}

} // namespace

// `scenes` is still whole when ViewsOf reads it, because members are initialised in the order of
// their declaration and `_stage` comes before `_scenes`, which moves it away.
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
