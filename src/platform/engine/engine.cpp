#include "platform/engine/engine.h"

namespace qd {

Engine::Engine(std::filesystem::path profileFolder, std::uint64_t seed, std::vector<SceneDefinition> scenes)
    : _application(std::move(profileFolder)), _random(seed), _stage(_application),
      _scenes(std::move(scenes), _root, _stage) {
    _root.BindInstance(_application);
    _root.BindInstance(_random);
    _root.BindInstance(_stage);
    _root.BindInstance(_scenes);
}

} // namespace qd
