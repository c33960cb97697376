/*
 * Fills the match UI scene's container in two steps. InstallMatchUI binds what both kinds of match
 * share, then either the duel or the event installer adds the controllers for that kind. The two
 * lists are alternatives: they hold separate controllers for the same widgets, such as the cards
 * panel, the zone selector and the timer, so a scene takes one of them.
 */
#include "match_view/match_ui_installer.h"

#include "match/event_hud/event_round_controllers.h"
#include "match/event_hud/event_shot_controllers.h"
#include "match/event_hud/event_widget_models.h"
#include "match/event_pages/event_page_controllers.h"
#include "match/event_standings/event_standings_controllers.h"
#include "match/hud/duel_bot_chat_controller.h"
#include "match/hud/duel_hud_controllers.h"
#include "match/match_installers.h"
#include "match/pages/page_controllers.h"
#include "match_view/badge/player_name_badge_skins.h"
#include "match_view/chat/duel_match_chat_controller.h"
#include "match_view/chat/event_chat_controller.h"
#include "match_view/video/event_video_director.h"
#include "match_view/video/video_installers.h"
#include "platform/runtime/container.h"

namespace qd {

void InstallMatchUI(Container& scene) {
    InstallWidgetModels(scene);
    // The badge skins are loaded right here, while the scene is being installed, and bound as a
    // finished value rather than as a type to build.
    scene.BindValue(PlayerNameBadgeSkinData::Load());
    InstallVideoPlayer(scene);
}

// Holds the chat, bot chat and pages of a duel. Its videos come through an installer of their own,
// where the event list binds its director directly.
void InstallDuelMatchUI(Container& scene) {
    scene.Bind<DuelCardsPanelController>();
    scene.Bind<DuelMatchChatController>();
    scene.Bind<DuelZoneSelectorController>();
    scene.Bind<DuelShotResultTextController>();
    InstallDuelVideos(scene);
    scene.Bind<DuelScorePanelController>();
    scene.Bind<DuelHypeEmitterController>();
    scene.Bind<DuelActionTimerController>();
    scene.Bind<DuelHypeBonusIndicatorController>();
    scene.Bind<DuelPagesController>();
    scene.Bind<DuelBotChatController>();
}

// Goes beyond the duel's widgets with rewards, leaderboards, player badges, the combo bar and
// round statistics. A new event widget needs its controller added here, and in the duel list too
// if duels show it.
void InstallEventMatchUI(Container& scene) {
    scene.Bind<EventCardsPanelController>();
    scene.Bind<EventVideoDirector>();
    scene.Bind<EventZoneSelectorController>();
    scene.Bind<EventHexagonGridController>();
    scene.Bind<EventShotResultTextController>();
    scene.Bind<EventHypeEmitterController>();
    scene.Bind<EventRewardsButtonController>();
    scene.Bind<EventScorePanelController>();
    scene.Bind<EventTimerController>();
    scene.Bind<EventVideoOverlayController>();
    scene.Bind<EventPlayerBadgesController>();
    scene.Bind<EventLeaderboardPositionButtonController>();
    scene.Bind<EventRewardsDialogController>();
    scene.Bind<EventLeaderboardsDialogController>();
    scene.Bind<EventOpenDialogController>();
    scene.Bind<EventComboBarController>();
    scene.Bind<RoundResultStatsController>();
    scene.Bind<EventHypeIndicatorsController>();
    scene.Bind<EventChatController>();
    scene.Bind<EventResultPageController>();
    scene.Bind<EventPagesController>();
    // Only so that its view can be built at all: nothing in a live event writes it, so the panel stays hidden.
    scene.Bind<EventRewardPanelModel>();
}

} // namespace qd
