/*
 * Puts together the container of a match scene, for a duel on the device or an online one. Both
 * scenes start from the same shared pieces, add their own matchmaking, loop, shot and segment
 * classes, and then bind the pages and the UI loader. Classes particular to one kind are bound
 * under interfaces such as `IMatchmakingService` where shared code needs them. The widget models
 * are installed by a separate call, and a debug controller comes with the pages of either kind.
 */
#include "match/match_installers.h"

#include "app/debug/debug_panel.h"
#include "domain/cards/card_configurations.h"
#include "foundation/config/remote_configuration_fetcher.h"
#include "match/event/event_session_model.h"
#include "match/event_hud/event_widget_models.h"
#include "match/event_pages/event_page_controllers.h"
#include "match/event_standings/event_standings_models.h"
#include "match/ghosts/ghost_players.h"
#include "match/ghosts/test_game.h"
#include "match/hud/shot_clip_model.h"
#include "match/hud/widget_models.h"
#include "match/local_duel/local_duel_controllers.h"
#include "match/local_duel/local_duel_matchmaking_service.h"
#include "match/local_duel/local_duel_round_adapter.h"
#include "match/navigation/game_navigation.h"
#include "match/navigation/match_exit.h"
#include "match/navigation/match_ui_loader.h"
#include "match/online_duel/online_duel_controllers.h"
#include "match/online_duel/online_duel_matchmaking_service.h"
#include "match/pages/page_controllers.h"
#include "match/session/duel_hexagon_grid_controller.h"
#include "match/session/duel_reporter.h"
#include "match/session/match_page_config.h"
#include "platform/runtime/container.h"

namespace qd {

namespace {

// Lets a tester end a match early for either side and watch the match and round states. It works
// on the session alone, so it needs to know nothing of the kind of duel.
class MatchDebugController : public Owner {
public:
    MatchDebugController(DuelSessionModel& session, DebugPanel& panel) : _session(session), _panel(panel) {}

    void Initialize() {
        _panel.AddAction(*this, "Match", "Win match", [this] { HurryToWin(_session.PlayerModel); });
        _panel.AddAction(*this, "Match", "Loose match", [this] { HurryToWin(_session.OpponentModel); });
        _panel.AddValue(*this, "Match", "Match state", [this] { return ToString(_session.MatchState.Value()); });
        _panel.AddValue(*this, "Match", "Round state", [this] { return ToString(_session.RoundState.Value()); });
    }

private:
    void HurryToWin(PlayerDuelModel& side) {
        // The edit is silent because in a duel on the device a change of history recounts the
        // score. From a score of 1, a recount would give 4 and the line that adds 3 would then
        // make it 7; done silently, the score becomes 4 and agrees with the history.
        std::vector<bool>& history = side.ScoreHistory.EditSilently();
        history.insert(history.end(), 3, true);
        side.Score.Set(side.Score.Value() + 3);
        // The scale shortens the states that are set from now on, Shooting from 6 s to 0.6 s for
        // example, while the timer cuts short the state already running.
        _session.TimeScale = 0.1f;
        _session.StateTimer = 0.1f;
    }

    DuelSessionModel& _session;
    DebugPanel& _panel;
};

} // namespace

void InstallLocalDuelScene(Container& scene) {
    InstallMatch(scene);
    InstallDuelSession(scene);
    // Flags left out keep the defaults of `MatchConfig`. Here that includes `ChatEnabled`, which
    // the online scene sets, and `AccuracyEnabled`, which the shot prediction reads.
    scene.BindValue(MatchConfig{.HypeEnabled = true, .CancelMatchmakingEnabled = true, .MatchmakingPageEnabled = true});
    // Its constructor takes the matchmaking page's model, which `InstallMatchPages` binds further
    // down, so the scene needs both.
    scene.Bind<LocalDuelMatchmakingService, IMatchmakingService>();
    scene.Bind<LocalDuelActionSegmentProcessor, IActionSegmentProcessor>();
    scene.Bind<LocalDuelGameLoopController>();
    scene.Bind<LocalDuelShotController>();
    // Bound under its interface because the game loop asks for an `IRoundAdapter` and does not
    // name the class that times the part.
    scene.Bind<LocalDuelRoundAdapter, IRoundAdapter>();
    scene.Bind<BotActionHexagonController>();
    scene.Bind<DuelHexagonGridController>();
    InstallMatchPages(scene);
    scene.Bind<MatchUILoader>();
}

void InstallOnlineDuelScene(Container& scene) {
    InstallMatch(scene);
    InstallDuelSession(scene);
    scene.BindValue(MatchConfig{
        .HypeEnabled = true, .CancelMatchmakingEnabled = true, .ChatEnabled = true, .MatchmakingPageEnabled = true});
    scene.Bind<OnlineActionSegmentProcessor, IActionSegmentProcessor>();
    scene.Bind<OnlineDuelMatchmakingService, IMatchmakingService>();
    // The hype counts must be current when the loop works out the powers.
    scene.Bind<OnlineDuelHypeController>();
    scene.Bind<OnlineDuelLoopController>();
    scene.Bind<OnlineDuelShotController>();
    scene.Bind<OnlineDuelTimerController>();
    scene.Bind<DuelHexagonGridController>();
    InstallMatchPages(scene);
    scene.Bind<MatchUILoader>();
}

void InstallMatch(Container& scene) {
    InstallTestGame(scene);
    // The one meeting point of the duel's controllers: the loop, the shots, the bot and the round
    // timing each take this session and pass their results on through it.
    scene.Bind<DuelSessionModel>();
    scene.Bind<EventSessionModel>();
    scene.Bind<GameNavigationModel>();
    scene.Bind<GameNavigationController>();
    scene.Bind<MatchExit>();
    scene.Bind<MatchSettingsModel>();
    scene.Bind<HexagonGridModel>();
    BindRemoteConfiguration<MatchPageConfig>(scene, "matchPageConfig");
}

void InstallDuelSession(Container& scene) {
    scene.Bind<DuelReporter>();
    // Resolves the card configurations while the scene is still being installed, so they must
    // already be available to the container when this runs. The ghosts are loaded here as a
    // finished value rather than bound as a class.
    scene.BindValue(GhostPlayersModel::Load(scene.Resolve<CardConfigurations>()));
    scene.Bind<GhostPlayersService>();
}

void InstallMatchPages(Container& scene) {
    scene.Bind<MatchPageModel>();
    scene.Bind<MatchPageController>();
    scene.Bind<DuelMatchmakingPageModel>();
    scene.Bind<DuelMatchmakingPageController>();
    scene.Bind<MatchResultPageModel>();
    scene.Bind<MatchResultPageController>();
    scene.Bind<EventConnectingPageModel>();
    scene.Bind<EventConnectingPageController>();
    scene.Bind<EventResultPageModel>();
    // Bound with the pages, so both kinds of duel get the debug options without naming them.
    scene.Bind<MatchDebugController>();
}

// Binds models and no controllers, so by itself this moves no data.
void InstallWidgetModels(Container& scene) {
    scene.Bind<CardsPanelModel>();
    scene.Bind<ZoneSelectorModel>();
    scene.Bind<EmojiChatModel>();
    scene.Bind<TextChatModel>();
    scene.Bind<ShotResultTextModel>();
    // Not a widget's own model: controllers share it to time a shot's result by the start of its
    // clip.
    scene.Bind<ShotClipModel>();
    scene.Bind<EventRewardsButtonModel>();
    scene.Bind<EventRewardsDialogModel>();
    scene.Bind<EventScorePanelModel>();
    scene.Bind<EventLeaderboardButtonModel>();
    scene.Bind<EventLeaderboardsDialogModel>();
    scene.Bind<DuelScorePanelModel>();
    scene.Bind<HypeEmitterModel>();
    scene.Bind<VideoOverlayModel>();
    scene.Bind<ActionTimerModel>();
    scene.Bind<PlayerTargetBadgesModel>();
    scene.Bind<ComboBarModel>();
    scene.Bind<RoundResultStatsModel>();
    scene.Bind<HypeBonusIndicatorsModel>();
    scene.Bind<TutorialScoreBarModel>();
}

} // namespace qd
