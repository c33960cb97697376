#pragma once

namespace qd {

class Container;

/// The player and its models, for a scene that shows `MatchVideo`. A director fills the `VideoPlaylistModel`.
void InstallVideoPlayer(Container& scene);

/// The director of a duel, and what fetches its clips.
void InstallDuelVideos(Container& scene);

} // namespace qd
