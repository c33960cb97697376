/*
 * Plays the tutorial guides against a local backend: the whole sequence from the first pack to the
 * card assignment, a guide broken off by a restart, one request replacing another, and a guide
 * still up at log-out. Newcomer signs in a guest with the guides switched on. A restart replaces
 * the client but keeps the world, so what the backend has stored, such as the guide history, is
 * still there for the next client.
 */
#include <gmock/gmock.h>

#include "backend/auth/login_service.h"
#include "dashboard/settings/settings_dialog_model.h"
#include "dashboard_pages/card_detail/card_detail_model.h"
#include "domain/player/player_data.h"
#include "domain/teams/teams_model.h"
#include "journeys/support/guide_steps.h"
#include "local_backend/services.h"
#include "platform/engine/translations.h"
#include "services/inventory/inventory_service.h"
#include "tutorial/guide/guide_trigger_model.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Newcomer {
    /// Takes a patch of the guides' configuration.
    explicit Newcomer(const std::string& guideConfig = "{}") {
        // Both settings are made before the client exists, so that it finds them from its first
        // moment.
        Time.SkipTutorial();
        Time.EnableGuides(guideConfig);
        Player.emplace(Time);
        Player->SignInAsGuest();
        Player->WaitForScene("Dashboard");
    }

    void Receive(const std::string& item) {
        // The grant changes the backend alone; the client learns of the item through the refresh
        // that is awaited next.
        Time.Backend().Parts().Inventory.Grant(Player->PlayerId(), item);
        EXPECT_TRUE(Time.Await(Player->Get<InventoryService>().RefreshPlayerInventory()));
    }

    void Restart() {
        // Destroys the old client before it builds the new one. Nobody signs in again: the new
        // client has to reach the dashboard by itself.
        Player.emplace(Time);
        Player->WaitForScene("Dashboard");
    }

    bool GuideAppears() {
        // A false answer means that no guide came up during the whole eight seconds.
        return Time.RunUntil([&] { return Player->Shows("guide"); }, 8s);
    }

    // Declared before Player, so that the client is destroyed before the world it runs in.
    World Time;
    std::optional<Client> Player;
};

TEST(Journey, Guides) {
    Newcomer game;
    Client& player = *game.Player;
    game.Receive("Onboarding_Pack_A");
    FollowFirstPackGuide(player);
    FollowCardUpgradeGuide(player);
    FollowCardAssignmentGuide(player);
    EXPECT_FALSE(game.GuideAppears());
    EXPECT_EQ(player.Get<TeamsModel>().CurrentTeam.Value()->FirstStrikerId, 105);
    // The three guides followed above give four events, because the one for the first pack reports
    // its unlocking and its opening separately.
    EXPECT_THAT(player.AnalyticsEvents("guideTriggered"),
                ElementsAre(HasSubstr("FirstPackStartUnlocking"), HasSubstr("FirstPackOpen"), HasSubstr("CardUpgrade"),
                            HasSubstr("CardAssign")));
    EXPECT_EQ(game.Time.Backend().Parts().UserData.Get(player.PlayerId(), "guideHistory"),
              ToJsonText(GuideHistory{true, true, true, true}));

    // With these two switches on, nothing but the history keeps the card guides away.
    game.Time.EnableGuides(R"({
        "cardUpgradeGuideConfig": {"triggerGuideEvenWhenPlayerHasUpgradedCardsInInventory": true},
        "cardAssignmentGuideConfig": {"triggerGuideEvenWhenPlayerUpdatedTeamInPast": true}})");
    game.Restart();
    game.Receive("Onboarding_Pack_A");
    EXPECT_FALSE(game.GuideAppears());
}

TEST(Journey, AGuideThatWasBrokenOffStartsAgainAndScrollsToItsCard) {
    Newcomer game(R"({"cardUpgradeGuideConfig": {"targetCardPlayFabId": "Keeper_19"},
                      "cardAssignmentGuideConfig": {"targetCardPlayFabId": "Keeper_19", "useNarrator": false}})");
    game.Time.Backend().Parts().Wallet.Add(game.Player->PlayerId(), Currency::GlintCoins, 5000);
    game.Receive("Keeper_19");
    game.Restart();
    game.Player->Press("settings");
    ListenToNarrator(*game.Player);
    PressWherePointed(*game.Player, "tabMyCards");
    EXPECT_TRUE(game.Player->Get<SettingsDialogModel>("Dashboard").Active.Value()) << "a guide closes no dialog";

    // Breaks the guide off after its first pointed press. The next client must begin with the
    // narrator again, not at the step that was reached.
    game.Restart();
    Client& player = *game.Player;
    player.Resize(375, 667);
    game.Time.Run(1s); // until the stored language has been applied
    Translations::SetLanguage("es");
    player.Get<CardDetailModel>("Dashboard").CardDetailRequested.Execute(101);
    player.Press("narrator");
    player.Save("guide_narrator_es", 1s);
    player.PressBack();
    // The back key may close neither the narrator nor the card detail that was opened with it.
    EXPECT_TRUE(player.Shows("cardDetail") && player.Shows("narrator"));
    player.Press("narrator");
    player.Press("narrator");
    PressWherePointed(player, "tabMyCards");
    PressWherePointed(player, "keepersTab");
    player.WaitFor("guideHand");
    game.Receive("Keeper_1"); // a reload, which would go back to the top
    game.Time.Run(0.3s);
    PressWherePointed(player, "card19");
}

TEST(Journey, AReplacedGuideLeavesNothingBehind) {
    Newcomer game;
    Client& player = *game.Player;
    auto& guide = player.Get<GuideTriggerModel>();
    const GuideTargetPtr tab = player.Get<GuideTargetManager>().Find("MyTeamTabButton");

    // The task is kept to show at the end that a replaced request is not reported as done,
    // although its tab has been pressed in the meantime.
    const Task<> replaced = guide.RequestButtonClick(tab);
    player.WaitFor("guideHand");
    guide.RequestElementFocus(tab, {false, 0, 0});
    game.Time.Run(1s);
    player.Press("tabMyCards");
    EXPECT_TRUE(player.Shows("myCardsPage") && player.Shows("guideHand"));

    // Dismissed before its scene has loaded
    guide.RequestElementFocus(tab, {});
    guide.RequestGuideSceneDismiss();
    // Leaves time for the guide scene to load, so that a dismissal lost on the way would show.
    game.Time.Run(1s);
    EXPECT_FALSE(player.Shows("guide") || replaced.IsDone());
    player.PressBack();
    EXPECT_FALSE(player.Shows("myCardsPage"));
}

TEST(Journey, AGuideThatIsUpAsTheDashboardEndsLeavesTheNextScreenFree) {
    Newcomer game;
    Client& player = *game.Player;
    const GuideTargetPtr tab = player.Get<GuideTargetManager>().Find("MyTeamTabButton");
    const Task<> click = player.Get<GuideTriggerModel>().RequestButtonClick(tab);
    player.WaitFor("guideHand");
    player.Get<LoginService>().LogOut();
    player.WaitForScene("Login");
    // A guide that had outlived its dashboard would have this second to appear.
    game.Time.Run(1s);
    EXPECT_FALSE(player.Shows("guide")) << "it would block every touch of the sign-in page";
}

} // namespace
} // namespace qd
