/*
 * Fills the containers of the tutorial's two scenes. The match scene gets the shared models, the
 * classes behind the match interfaces and the controllers that run it; the UI scene gets the
 * intro, the score bar and the step processors. Those processors take models that the first
 * function binds, so its bindings must be reachable from the UI scene's container.
 */
#include "tutorial/match/tutorial_installers.h"

#include "match/local_duel/local_duel_controllers.h"
#include "match/match_installers.h"
#include "match/navigation/match_ui_loader.h"
#include "match/session/duel_hexagon_grid_controller.h"
#include "platform/runtime/container.h"
#include "tutorial/match/session/tutorial_game_start.h"
#include "tutorial/match/session/tutorial_match_controllers.h"
#include "tutorial/match/session/tutorial_matchmaking_service.h"
#include "tutorial/match/session/tutorial_round_adapter.h"
#include "tutorial/match/steps/coaching_step_processors.h"
#include "tutorial/match/steps/duel_step_processors.h"
#include "tutorial/match/steps/tutorial_steps_controller.h"
#include "tutorial/match/widgets/tutorial_widget_controllers.h"
#include "tutorial/match/widgets/tutorial_widget_models.h"

namespace qd {

void InstallTutorialMatchScene(Container& scene) {
    InstallMatch(scene);
    InstallDuelSession(scene);
    scene.Bind<TutorialGameStart>();
    scene.Bind<TutorialModel>();
    scene.Bind<TutorialStepsController>();
    scene.Bind<TutorialDebugController>();

    scene.BindValue(MatchConfig{.HexagonTooltipsEnabled = true, .MatchmakingPageEnabled = true});
    scene.Bind<TutorialRoundAdapter, IRoundAdapter>();
    scene.Bind<TutorialMatchmakingService, IMatchmakingService>();
    // The processors of the opponent's steps pass the chosen cell to whatever is bound to this
    // interface.
    scene.Bind<LocalDuelActionSegmentProcessor, IActionSegmentProcessor>();
    scene.Bind<TutorialGameLoopController>();
    scene.Bind<TutorialShotController>();
    scene.Bind<TutorialGameEndController>();
    scene.Bind<DuelHexagonGridController>();
    // This model and the three after it link the step processors to the presenters, so both sides
    // must be given the same instances.
    scene.Bind<TapButtonModel>();
    scene.Bind<TutorialHintModel>();
    scene.Bind<TutorialOverlaysModel>();
    scene.Bind<TutorialTooltipDialogModel>();
    InstallMatchPages(scene);
    // `TutorialGameStart` starts it, once there is a match to show.
    scene.Bind<MatchUILoader>().Dormant();
}

void InstallTutorialMatchUI(Container& scene) {
    scene.Bind<TutorialIntroController>();
    scene.Bind<TutorialScoreBarController>();
    // Each step kind that IsCarriedOut accepts needs its processor bound here. Without one nothing
    // would report the step as completed: a script of "delay" and then "setState" would stay at
    // the first step if DelayProcessor were left out.
    scene.Bind<DelayProcessor>();
    scene.Bind<SetStateProcessor>();
    scene.Bind<WaitForScreenTapProcessor>();
    scene.Bind<HintsProcessor>();
    scene.Bind<ToggleOverlayProcessor>();
    scene.Bind<WaitForActionProcessor>();
    scene.Bind<OpponentActionProcessor>();
    scene.Bind<OpponentReactionProcessor>();
    scene.Bind<TimerProcessor>();
    scene.Bind<TapOnElementProcessor>();
    scene.Bind<TutorialTooltipDialogProcessor>();
    scene.Bind<TutorialElementFocusStepsProcessor>();
}

} // namespace qd
