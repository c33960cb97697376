#pragma once

namespace qd {

class Container;

/// The "EventMatch" scene.
void InstallEventMatchScene(Container& scene);

/// For a live event's "MatchUI" scene, after the models that every match has: its own widgets' models, the
/// controllers of all its widgets, and last the pages, the first of which starts to join.
void InstallEventHud(Container& scene);

} // namespace qd
