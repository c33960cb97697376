#pragma once

namespace qd {

class Container;

/// For the "MatchUI" scene: the widget models and the video player, whatever the kind of match.
void InstallMatchUI(Container& scene);
/// Then, for a duel of any kind: the controllers that fill them.
void InstallDuelMatchUI(Container& scene);
/// Or those of a live event.
void InstallEventMatchUI(Container& scene);

} // namespace qd
