#pragma once

namespace qd {

class Container;

/// The "EventMatch" scene.
void InstallEventMatchScene(Container& scene);

} // namespace qd
