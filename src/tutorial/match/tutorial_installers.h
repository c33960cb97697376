#pragma once

namespace qd {

class Container;

/// The "TutorialMatch" scene.
void InstallTutorialMatchScene(Container& scene);
/// For the "MatchUI" scene, after the duel's own controllers: the intro, the score bar and the steps' processors.
void InstallTutorialMatchUI(Container& scene);

} // namespace qd
