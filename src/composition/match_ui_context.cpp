/*
 * Chooses the match widgets from the type of the start arguments held by MatchStartModel, which
 * must be set before the scene is installed.
 */
#include "composition/match_ui_context.h"

#include "match_view/match_ui_installer.h"
#include "tutorial/match/tutorial_installers.h"

namespace qd {

void InstallMatchUIContext(Container& scene) {
    const auto& matchStart = scene.Resolve<MatchStartModel>();
    InstallMatchUI(scene);
    if (matchStart.ArgsAs<DuelMatch>()) InstallDuelMatchUI(scene);
    if (matchStart.ArgsAs<TutorialDuel>()) InstallTutorialMatchUI(scene);
    if (matchStart.ArgsAs<MultiplayerEventMatchStartArgs>()) InstallEventMatchUI(scene);
}

void MatchUIScenePresenter::OnCreate() {
    // Tested before the duel, so that arguments which pass both tests are named a tutorial.
    if (_matchStart->ArgsAs<TutorialDuel>()) _kind = "Tutorial";
    else if (_matchStart->ArgsAs<DuelMatch>()) _kind = "Duel";
    else if (_matchStart->ArgsAs<MultiplayerEventMatchStartArgs>()) _kind = "Event";
}

} // namespace qd
