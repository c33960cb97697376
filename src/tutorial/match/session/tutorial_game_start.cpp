/*
 * Checks the match arguments against the tutorial config, then either publishes the chosen match
 * and starts the screen loader or goes back to the dashboard. The settings and the match are
 * stored before the loader runs.
 */
#include "tutorial/match/session/tutorial_game_start.h"

#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "match/navigation/match_exit.h"
#include "match/navigation/match_ui_loader.h"
#include "match/session/match_kind.h"
#include "tutorial/match/session/tutorial_team.h"
#include "tutorial/match/steps/tutorial_model.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("TutorialGameStart");

} // namespace

void TutorialGameStart::Initialize() {
    const TutorialMatchConfig* const match = FindPlayableMatch();
    if (!match) {
        GiveUp();
        return;
    }
    _matchConfig.HypeEnabled = match->HypeEnabled;
    // A match with an intro goes without the matchmaking page.
    _matchConfig.MatchmakingPageEnabled = !match->ShowIntro;
    // A copy under shared ownership, so the published match does not depend on the config's list.
    _tutorial.MatchConfig.Set(std::make_shared<const TutorialMatchConfig>(*match));
    _loader.Initialize();
}

const TutorialMatchConfig* TutorialGameStart::FindPlayableMatch() const {
    const auto duel = _matchStart.ArgsAs<TutorialDuel>();
    if (!duel) return nullptr;
    const auto match = std::ranges::find(_config.Matches, duel->TutorialMatchId, &TutorialMatchConfig::MatchId);
    if (match == _config.Matches.end() || match->RoundConfigs.empty()) return nullptr;
    // The team is built here just to prove that it can be; TutorialMatchmakingService builds it
    // again and counts on a result.
    return TutorialTeam::Of(*match, _cards) ? &*match : nullptr;
}

Task<> TutorialGameStart::GiveUp() {
    Log.Error("No tutorial match found for player fans: {}", _player.Fans.Value());
    // The flow takes no trigger while it is still entering this scene.
    co_await WaitUntil(*this, [this] { return !_navigation.TransitionInProgress.Value(); });
    _exit.ReturnToDashboard();
}

} // namespace qd
