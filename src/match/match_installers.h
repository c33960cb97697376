#pragma once

namespace qd {

class Container;

/// The match scene of each kind of duel that has no script.
void InstallLocalDuelScene(Container& scene);
void InstallOnlineDuelScene(Container& scene);

// The pieces of a match scene, in the order in which it binds them around its own kind's session.
// `MatchUILoader` comes last.

/// What every match has: both sessions, its navigation, the grid and the page configuration.
void InstallMatch(Container& scene);
/// What a duel's session needs: its reporter and the ghosts.
void InstallDuelSession(Container& scene);
/// The pages of every kind of match, and the debug options.
void InstallMatchPages(Container& scene);

/// For the "MatchUI" scene: the models of the widgets of every kind of match, whatever the kind of this one.
void InstallWidgetModels(Container& scene);

} // namespace qd
