#pragma once

namespace qd {

class Container;

/// The match scene of each kind of duel that has no script.
void InstallLocalDuelScene(Container& scene);
void InstallOnlineDuelScene(Container& scene);

// The pieces of a match scene, in the order in which it binds them around its own kind's session.
// `MatchUILoader` comes last.

/// What every match has: its navigation, its page, the grid and the page configuration.
void InstallMatch(Container& scene);
/// The session, the ghosts and the pages' models.
void InstallDuelSession(Container& scene);
/// The controllers of the three pages of a duel.
void InstallDuelPages(Container& scene);

/// For the "MatchUI" scene: the models of the widgets of every kind of match, whatever the kind of this one.
void InstallWidgetModels(Container& scene);

} // namespace qd
