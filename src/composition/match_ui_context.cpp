#include "composition/match_ui_context.h"

#include "match_view/match_ui_installer.h"

namespace qd {

void InstallMatchUIContext(Container& scene) {
    const auto& matchStart = scene.Resolve<MatchStartModel>();
    InstallMatchUI(scene);
    if (matchStart.ArgsAs<DuelMatch>()) InstallDuelMatchUI(scene);
}

void MatchUIScenePresenter::OnCreate() {
    if (_matchStart->ArgsAs<DuelMatch>()) _kind = "Duel";
}

} // namespace qd
