/*
 * Drives three parts of the tutorial match screen from the match data and the tutorial's state: an
 * intro clip that fills the wait before matchmaking, a score bar that takes the score panel's
 * place, and a debug entry naming the current step. Each controller passes itself as owner to the
 * timer, subscription, mirror or panel value it sets up.
 */
#include "tutorial/match/widgets/tutorial_widget_controllers.h"

#include "app/debug/debug_panel.h"
#include "match/hud/widget_models.h"
#include "match/session/duel_session_model.h"
#include "match/session/match_kind.h"
#include "match_view/video/keeper_clips.h"
#include "platform/runtime/console.h"
#include "platform/services/backend_address.h"
#include "platform/services/web/web_address.h"
#include "tutorial/match/steps/tutorial_model.h"

namespace qd {
namespace {

constexpr auto KeeperIntro = "clips/intro_keeper.mp4";
constexpr auto StrikerIntro = "clips/intro_striker.mp4";
constexpr Seconds IntroLength = 5s;

} // namespace

void TutorialIntroController::Initialize() {
    // The matchmaking page runs matchmaking.
    if (_matchConfig.MatchmakingPageEnabled) return;
    // The clip follows the role of the first round, so the config must be present by now and hold
    // at least one round.
    const TutorialMatchConfig& match = *_tutorial.MatchConfig.Value();
    const bool keepsFirst = match.RoundConfigs.front().PlayerRole == PlayerRole::Keeper;
    if (const auto url = ResolveWebAddress(keepsFirst ? KeeperIntro : StrikerIntro, _backend.Url)) {
        Console::Write(LogType::Log, "Video URL is: " + *url);
        _playlist.EnqueueVideosForState(
            {VideoToPlaylistItemModel(*url, false, RoundState::Shooting, VideoFormat::Portrait)});
    }
    // Outside the branch above, so matchmaking starts after five seconds even when no address was
    // resolved for the clip.
    After(*this, IntroLength, [this] { _matchmaking.StartMatchmaking(); });
}

void TutorialScoreBarController::Initialize() {
    _tutorial.MatchConfig.Present().First().Subscribe(*this, &TutorialScoreBarController::ShowBar);
}

void TutorialScoreBarController::ShowBar(const TutorialMatchConfig& match) {
    if (!match.UseTutorialScoreBar) return;
    const auto partsAs = [&match](PlayerRole role) {
        return static_cast<int>(std::ranges::count(match.RoundConfigs, role, &TutorialRoundConfig::PlayerRole));
    };
    _panel.Active.Set(false);
    _bar.Active.Set(true);
    _bar.PlayerShootingRoundsCount.Set(partsAs(PlayerRole::Striker));
    // Rounds the player keeps are those the opponent shoots: Striker, Keeper, Striker gives 2 for
    // the player and 1 for the opponent.
    _bar.OpponentShootingRoundsCount.Set(partsAs(PlayerRole::Keeper));
    _session.PlayerModel.PlayerRole.Mirror(*this, _bar.PlayerRole);
}

void TutorialDebugController::Initialize() {
    _panel.AddValue(*this, "Tutorial", "Current step", [this] {
        const TutorialStepPtr& step = _tutorial.CurrentStep.Value();
        return std::string(step ? NameOf(*step) : "null");
    });
}

} // namespace qd
