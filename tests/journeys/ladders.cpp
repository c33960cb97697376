/*
 * Plays through the campaign ladder, the weekly leaderboards and the reward tickets as a player
 * would, with a real client against a local backend. Each test builds a Climber, which owns the
 * world and one client. Progress is often written straight to the server, and the client learns of
 * it by restarting, by reopening a stale page or by refreshing its inventory. Checks then compare
 * what the page shows with the client's models and the server's records. The helper functions of
 * the Ladders journey run in a fixed order, as each counts on the fans, coins and sign-in left by
 * the one before.
 */
#include <QQuickItem>
#include <gmock/gmock.h>

#include "backend/auth/login_service.h"
#include "dashboard_pages/reward_tickets/reward_dialog_models.h"
#include "domain/cards/inventory_model.h"
#include "domain/containers/drop_containers_model.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "domain/player/player_model.h"
#include "journeys/support/duel_player.h"
#include "local_backend/services.h"
#include "platform/engine/application.h"
#include "platform/engine/translations.h"
#include "services/inventory/inventory_service.h"

namespace qd {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A signed-in guest on the dashboard.
struct Climber {
    // The tutorial is skipped before the client exists, so that the guest lands on the dashboard
    // at once.
    Climber() {
        Time.SkipTutorial();
        Player.emplace(Time);
        Player->SignInAsGuest();
        Id = Player->PlayerId();
    }
    // The language is shared by the whole process, so a test that changes it would otherwise pass
    // it on to the next one.
    ~Climber() { Translations::SetLanguage("en"); }

    // The server's side of the story. It belongs to the world and not to the client, so it can be
    // read and changed across a Restart.
    server::Services& Server() { return Time.Backend().Parts(); }
    PlayerModel& Model() { return Player->Get<PlayerModel>(); }
    LeaderboardsModel& Boards() { return Player->Get<LeaderboardsModel>(); }
    void RefreshInventory() { Player->Get<InventoryService>().RefreshPlayerInventory(); }

    // Closes the game, lets closedFor pass, and opens it again as a new client. The backend lives
    // on in Time, so wins, tickets and the account are kept, while what only the old client's
    // models held is gone. Fetch models anew afterwards: those from before belonged to the client
    // that was destroyed.
    void Restart(Seconds closedFor = 0s) {
        Player.reset();
        Time.Skip(closedFor);
        Player.emplace(Time);
        Player->WaitForScene("Dashboard");
        Time.Run(0.5s);
    }

    /// What a run of online wins leaves behind.
    void WinFansInGroup(int fans) {
        // The server keeps the fan total and the board scores apart, so both are raised here. A
        // running client is not told, hence the Restart that follows in the callers.
        Server().Wallet.Add(Id, Currency::Fans, fans);
        Server().Leaderboards.RecordDuel(Id, fans);
        Server().WeeklyGroups.Join(Id);
    }

    /// Back on the dashboard after wins that put the player in a weekly group, which the game has announced.
    void ReturnInAGroup(int fans) {
        // The popup has to be closed here, or it would lie over the dashboard that the journeys go
        // on to press.
        WinFansInGroup(fans);
        Restart();
        Player->WaitFor("weeklyGroupPopup");
        Player->PressBack();
        Player->WaitUntilGone("weeklyGroupPopup");
    }

    // Goes by way of the home page, so that the page is opened afresh even when it is already
    // showing. Opening is the moment when old boards are loaded again, which the tests on
    // reloading rely on.
    void OpenLeaderboard() {
        Player->Press("tabHome");
        Player->WaitUntilGone("leaderboardPage");
        Time.Run(0.5s);
        Player->Press("tabLeaderboard");
        Player->WaitFor("leaderboardList");
        Time.Run(0.5s);
    }

    /// Counted from the top; quicker than scrolling the whole ladder.
    void ShowRung(int index) {
        // The last argument is the list's positioning mode, where 0 is ListView.Beginning: the
        // rung is put at the top edge of the view.
        QMetaObject::invokeMethod(&Player->WaitFor("campaignList"), "positionViewAtIndex", Q_ARG(int, index),
                                  Q_ARG(int, 0));
    }

    // Presses through a prize of any number of steps until its screen has gone. Call it only when
    // a prize is due, as it first waits for one. On the way it checks that no event ticket's
    // dialog comes up over the prize.
    void WatchPrize() {
        Player->WaitFor("purchaseComplete");
        Time.Run(0.5s);
        while (Player->Shows("purchaseComplete")) {
            EXPECT_TRUE(Time.RunUntil([&] { return Player->CanPress("next") || Player->CanPress("dismiss"); }));
            EXPECT_FALSE(Player->Shows("eventRewardDialog"));
            // When both buttons can be pressed, dismiss wins, which ends the loop sooner. The
            // second that follows lets the screen change before it is looked at again.
            Player->Press(Player->CanPress("dismiss") ? "dismiss" : "next");
            Time.Run(1s);
        }
    }

    // Counts the events of one name whose parameters contain the source as plain text.
    // "EventReward" is not part of "WeeklyGroupReward", so the two kinds of ticket are counted
    // apart.
    int CountAnalytics(const std::string& event, const std::string& source) {
        const auto isFromSource = [&](const std::string& parameters) { return parameters.contains(source); };
        return static_cast<int>(std::ranges::count_if(Player->AnalyticsEvents(event), isFromSource));
    }

    // Declared before Player, which is built on it: members are destroyed in reverse order, so the
    // client goes before its world.
    World Time;
    std::optional<Client> Player;
    // Taken at the first sign-in and not updated later. It stays the guest's id even if another
    // account signs in.
    std::string Id;
};

// Expects a player with 190 fans and the first reward unclaimed. Leaves 250 coins and the
// dashboard in front.
void ClaimCampaignReward(Climber& game) {
    Client& player = *game.Player;
    player.Press("campaign");
    player.WaitFor("T1Reward1 > claim");
    player.Save("campaign_claimable");
    EXPECT_EQ(player.TextOf("playerFans"), "190");
    const QPointF place = player.CentreOf(player.WaitFor("T1Reward1"));

    player.Press("T1Reward1 > claim");
    player.WaitUntilGone("T1Reward1 > claim");
    player.WaitFor("flyingCurrency");
    player.Save("campaign_claimed");
    // The claimed reward must not move: its centre is the same as before the button vanished.
    EXPECT_EQ(player.CentreOf(player.WaitFor("T1Reward1")), place);
    // The client's count and the server's are checked separately, since the model alone could show
    // coins that were never granted.
    EXPECT_EQ(game.Model().GlintCoins.Value(), 250);
    EXPECT_EQ(game.Server().Wallet.Balance(game.Id, Currency::GlintCoins), 250);

    game.ShowRung(35);
    player.WaitFor("tier2 > lock");
    player.Save("campaign_next_tier", 3s);
    player.Press("campaignPage > back");
    player.WaitUntilGone("campaignPage");
}

// Wins one duel, which takes the player from 190 fans to 220 and so over the tier's limit at 200.
void ReachNewTier(Climber& game) {
    Client& player = *game.Player;
    DuelPlayer duel(game.Time, player);
    duel.Start();
    duel.WaitForState(RoundState::Anticipation);
    duel.PlayToResult([&] { return duel.CellThat(true); });
    duel.Leave();

    // On return the bar still shows the total from before the duel, and only then starts to count.
    EXPECT_EQ(player.TextOf("fansBar"), "190");
    // The count runs towards the old tier's end, and then on from the new tier's start.
    EXPECT_TRUE(game.Time.RunUntil([&] { return player.TextOf("fansBar") == "200"; }));
    player.WaitFor("fansBar > 220");
    player.Save("fans_bar_new_tier");
    EXPECT_EQ(player.TextOf("fansBar"), "220");
    // The new tier starts at 200 fans and is 300 wide, so 220 fans fill 20 / 300 of the bar, about
    // 0.067.
    EXPECT_NEAR(player.WaitFor("fansBar > fill").property("value").toDouble(), 20.0 / 300, 1e-4);
    EXPECT_EQ(game.Model().Tier.Value(), 2);
}

// Starts as a guest in a weekly group with 220 fans and ends signed in as Ada, on the global
// board.
void ReadLeaderboards(Climber& game) {
    Client& player = *game.Player;
    game.OpenLeaderboard();
    player.Save("leaderboard_group");
    const auto& group = game.Boards().GroupWeeklyLeaderboard.Value();
    // Places count from 1: the distance from the first entry, plus one. A player missing from the
    // list would come out as one past its end.
    const auto place = std::ranges::find(group, game.Id, &LeaderboardEntry::Id) - group.begin() + 1;
    EXPECT_EQ(player.TextOf("playerPosition > place"), std::to_string(place));
    EXPECT_THAT(player.TextOf("playerPosition > score"), HasSubstr("220"));
    EXPECT_TRUE(player.Shows("leaderboardList > reward"));
    EXPECT_THAT(player.TextOf("leaderboardPage > countdown"), StartsWith("4d "));
    EXPECT_FALSE(player.CanPress("filterGroup"));

    player.Press("filterGlobal");
    player.Save("leaderboard_global");
    EXPECT_FALSE(player.Shows("leaderboardList > reward"));
    EXPECT_EQ(game.Boards().GlobalWeeklyLeaderboard.Value().size(), 100u);
    // All 100 entries are in the model, but the list creates rows only for what is near the view.
    EXPECT_LT(player.FindAll("leaderboardRow").size(), 20u);
    // The place is worked out from the server's full ranking, because the player may stand below
    // the 100 entries that the client holds.
    const auto ranking = game.Server().Leaderboards.Ranking("fans_weekly");
    const auto globalPlace = std::ranges::find(ranking, game.Id, &server::Standing::Player) - ranking.begin() + 1;
    EXPECT_EQ(player.TextOf("playerPosition > place"), std::to_string(globalPlace));

    const std::string leader = game.Boards().GlobalWeeklyLeaderboard.Value().front().Name;
    player.Press("leaderboardList > " + leader);
    player.WaitFor("playerProfile > " + leader);
    player.Save("leaderboard_rival", 1s);
    player.Press("playerProfile > close");
    // Any empty list but the group's asks a guest to sign in, and tells one who has that there is nobody.
    const auto global = game.Boards().GlobalWeeklyLeaderboard.Value();
    // Works only while the global filter is chosen, as the placeholder belongs to the list on
    // show. The entries are restored each time, so the next step finds a filled board.
    const auto emptyGlobalSays = [&](const std::string& placeholder) {
        game.Boards().GlobalWeeklyLeaderboard.Set({});
        player.WaitFor(placeholder);
        game.Boards().GlobalWeeklyLeaderboard.Set(global);
        player.WaitUntilGone(placeholder);
    };
    emptyGlobalSays("signIn");

    player.Press("filterFriends");
    player.WaitFor("signIn");
    player.Save("leaderboard_sign_in");
    player.PressBack();
    player.Press("settings");
    player.Press("facebook > Sign in");
    player.Press("identityName");
    player.Type("Ada");
    player.Press("chooseIdentity");
    // Signing in brings a gift, which must be watched to the end before the page below can be
    // used.
    game.WatchPrize();
    if (!player.CanPress("tabHome")) player.PressBack();

    // The boards are loaded again once they are five minutes old, and then with the friends.
    game.Time.Skip(5min);
    game.OpenLeaderboard();
    player.Press("filterFriends");
    player.WaitFor("leaderboardList > Ada");
    player.Save("leaderboard_friends");
    EXPECT_EQ(game.Boards().FriendsWeeklyLeaderboard.Value().size(), 9u);
    player.Press("filterGlobal");
    emptyGlobalSays("noPlayers");
}

// Expects two tickets waiting: third place in an event, worth 500 coins, and first place in the
// weekly group, worth 1500 coins and two packs. The event's dialog comes first.
void RedeemTickets(Climber& game) {
    Client& player = *game.Player;
    const int coins = game.Model().GlintCoins.Value();
    const auto& packs = player.Get<DropContainersModel>();
    const auto packsBefore = packs.OpenReady().size();
    player.WaitFor("eventRewardDialog");
    // Back neither closes the dialog nor quits the game: a ticket has to be claimed.
    player.PressBack();
    EXPECT_FALSE(player.Get<Application>().IsQuitting());
    player.Save("reward_event");
    EXPECT_TRUE(player.Get<LeaderboardRewardDialogModel>("Dashboard").Active.Value());
    EXPECT_TRUE(player.Shows("weeklyRewardDialog")) << "shown while it has a ticket, under the live event's";
    EXPECT_EQ(player.TextOf("eventRewardDialog > place"), "3");
    EXPECT_EQ(player.TextOf("eventRewardDialog > name"), "Ada") << "the name the player took in this visit";
    EXPECT_THAT(player.TextOf("eventRewardDialog > score"), HasSubstr("480pts"));
    player.Press("eventRewardDialog > claim");
    game.WatchPrize();
    EXPECT_EQ(game.Model().GlintCoins.Value(), coins + 500);

    player.WaitFor("weeklyRewardDialog");
    EXPECT_FALSE(player.Shows("eventRewardDialog"));
    player.Save("reward_weekly");
    EXPECT_EQ(player.TextOf("weeklyRewardDialog > place"), "1");
    EXPECT_TRUE(player.Shows("weeklyRewardDialog > reward"));
    player.Press("weeklyRewardDialog > claim");
    game.WatchPrize();
    EXPECT_FALSE(player.Shows("weeklyRewardDialog"));
    // Both prizes together: 500 from the event and 1500 from the group.
    EXPECT_EQ(game.Model().GlintCoins.Value(), coins + 2000);
    EXPECT_EQ(game.Server().Wallet.Balance(game.Id, Currency::GlintCoins), coins + 2000);
    EXPECT_EQ(game.Server().Wallet.Balance(game.Id, Currency::GlintGems), game.Model().Gems.Value());
    EXPECT_EQ(packs.OpenReady().size(), packsBefore + 2);
    EXPECT_EQ(game.CountAnalytics("currencySource", "EventReward"), 1);
    EXPECT_EQ(game.CountAnalytics("currencySource", "WeeklyGroupReward"), 1);
    EXPECT_EQ(game.CountAnalytics("packReceived", "WeeklyGroupReward"), 1);
}

TEST(Journey, Ladders) {
    Climber game;
    game.Time.OverrideConfig("gameStartConfiguration", R"({"useNetworking": false})");
    game.ReturnInAGroup(190);
    ClaimCampaignReward(game);
    ReachNewTier(game);
    ReadLeaderboards(game);

    // Enough to lead the weekly group, so that its ticket says first place. Only the boards are
    // raised, not the wallet's fans.
    game.Server().Leaderboards.RecordDuel(game.Id, 2000);
    game.Server().Tickets.GrantEventTicket(game.Id, "KeeperChallenge", 3, 480, {{"GC", 500}});
    // The countdown read "4d " and some hours, so five days away are enough for the week to end
    // and the group's ticket to be given.
    game.Restart(std::chrono::days(5));
    RedeemTickets(game);
}

TEST(Journey, LaddersOnASmallSpanishScreen) {
    Climber game;
    // Unlike ReturnInAGroup, this leaves the group's announcement open, and the leaderboard is
    // entered with openLeaderboard instead of the tab.
    game.WinFansInGroup(3100);
    game.Restart();
    Client& player = *game.Player;
    player.Resize(375, 667);
    player.Press("openLeaderboard");
    EXPECT_EQ(player.TextOf("leaderboardPage > league"), "WorldClass") << "in English the league's own name";
    // Changed on the page, as the settings over it allow
    Translations::SetLanguage("es");
    player.Save("leaderboard_small", 1s);
    EXPECT_EQ(player.TextOf("leaderboardPage > league"), "Clase mundial") << "as the home page names it";
    EXPECT_TRUE(player.ShowsText("Invitado " + game.Id));
    EXPECT_FALSE(player.ShowsText("Guest " + game.Id)) << "the group's board names the player as the pinned row does";
    player.Press("tabHome");
    EXPECT_THAT(player.TextOf("homePage > league"), StartsWith("Clase mundial"));
    player.Save("fans_bar_small");
    player.Press("campaign");
    player.Save("campaign_small", 1s);
    game.ShowRung(0);
    player.Save("campaign_small_summit", 1s);
    game.ShowRung(14);
    player.Save("campaign_small_player", 1s);

    // The week ends while the game runs.
    game.Server().WeeklyGroups.EndWeek();
    // Six minutes make the loaded boards older than the five they are kept for, so opening the
    // page asks the server again and learns that the group is gone.
    game.Time.Skip(6min);
    game.OpenLeaderboard();
    player.WaitFor("noGroup");
    player.Save("leaderboard_small_no_group");
    EXPECT_TRUE(game.Boards().IsPlayerInGroupWeeklyLeaderboard.Value())
        << "never taken back by a board without the player";
    EXPECT_FALSE(game.Model().Memberships.Value().empty());
    EXPECT_FALSE(game.Boards().WeeklyGroupId.Value().empty());
    // The ticket for the ended week is on the server already. The running client sees it only once
    // its inventory is fetched.
    game.RefreshInventory();
    player.WaitFor("weeklyRewardDialog");
    player.Save("reward_small");
}

// The first opening loads the boards, one four minutes later reuses them, and one at five minutes
// asks again, this time without a backend.
TEST(Journey, LeaderboardsReloadOnlyWhenStaleAndOutliveAFailure) {
    Climber game;
    game.ReturnInAGroup(190);
    Client& player = *game.Player;
    int requests = 0;
    int refreshes = 0;
    game.Boards().RequestWeeklyLeaderboard.Subscribe(game.Time, [&] { ++requests; });
    game.Boards().LeaderboardRefreshed.Subscribe(game.Time, [&] { ++refreshes; });
    game.OpenLeaderboard();
    game.Time.Skip(4min);
    game.OpenLeaderboard();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(refreshes, 1);

    game.Time.Skip(1min);
    // Both messages come from the load that is about to fail, so they are allowed before it
    // starts.
    game.Time.AllowError("Error while getting");
    game.Time.AllowError("Failed to get leaderboard");
    game.Time.StopBackend();
    game.OpenLeaderboard();
    game.Time.Run(2s);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(refreshes, 1) << "a failed load is no refresh";
    EXPECT_TRUE(player.Shows("leaderboardList > leaderboardRow")) << "what was loaded stays shown while the page waits";
    player.Save("leaderboard_failed_load");
}

TEST(Journey, AnotherAccountSeesNoneOfTheLastOnesBoards) {
    Climber game;
    game.ReturnInAGroup(190);
    Client& player = *game.Player;
    game.OpenLeaderboard();
    // Makes the last check worth something: there were rows to be left behind.
    ASSERT_TRUE(player.Shows("leaderboardList > leaderboardRow"));

    // The same client goes on running, so its models have to be cleared by the change of account
    // and not by a restart.
    player.Get<LoginService>().LogOut();
    player.Press("confirmTerms");
    player.Press("signInWithFacebook");
    player.Press("identityName");
    player.Type("Bo");
    player.Press("chooseIdentity");
    player.WaitForScene("Dashboard");
    // A new account's welcome gift may come.
    if (game.Time.RunUntil([&] { return player.Shows("purchaseComplete"); }, 3s)) game.WatchPrize();
    // Had the sign-in kept the guest's account, the old boards would rightly still be there.
    ASSERT_NE(player.PlayerId(), game.Id);
    EXPECT_FALSE(game.Boards().IsPlayerInGroupWeeklyLeaderboard.Value()) << "so that Bo's first win joins a group";
    game.OpenLeaderboard();
    EXPECT_TRUE(player.Shows("noGroup"));
    EXPECT_FALSE(player.Shows("leaderboardList > leaderboardRow"));
}

TEST(Journey, LeaderboardFiltersHideWithoutFriends) {
    Climber game;
    // Set ahead of the Restart, so that the new client starts with it. The guest has no friends
    // and has joined no group.
    game.Time.OverrideConfig("leaderboardConfig", R"({"HideFriendsLeaderboardIfEmpty": true})");
    game.Restart();
    game.OpenLeaderboard();
    EXPECT_TRUE(game.Player->Shows("noGroup"));
    EXPECT_FALSE(game.Player->Shows("filters"));
}

TEST(Journey, ARefusedCampaignRewardIsNotCelebrated) {
    Climber game;
    // Two rewards are enough: one that needs 10 fans, to be refused, and one that needs none,
    // whose amount of 0 must not be shown.
    game.Time.OverrideConfig("campaignConfig", R"({"rewards": [
        {"fans": 10, "rewardId": "coins", "icon": "storeProduct_coins1", "reward": "GC", "amount": 50},
        {"fans": 0, "rewardId": "pack", "icon": "content/standard_pack", "reward": "T1_StandardPack", "amount": 0}]})");
    game.Restart();
    Client& player = *game.Player;
    // Only the client believes in these 10 fans. It therefore offers the coins, while the server,
    // which was given no fans, turns the claim down.
    game.Model().Fans.Set(10);
    player.Press("campaign");
    player.WaitFor("pack > claim");
    EXPECT_FALSE(player.Shows("pack > amount"));

    player.ScrollTo("campaignList", "campaignList > coins > claim");
    player.Press("campaignList > coins > claim");
    player.WaitFor("You need more fans for this reward");
    EXPECT_FALSE(player.Shows("flyingCurrency"));
    // The refused reward goes back to being claimable, with no trace of a claim under way.
    EXPECT_TRUE(player.Shows("campaignList > coins > claim"));
    EXPECT_FALSE(player.Shows("claiming"));
}

TEST(Journey, TicketsComeInTurnAndAFailedOneIsNotReported) {
    Climber game;
    Client& player = *game.Player;
    // The places differ so that the dialog's place tells which ticket it is showing.
    for (const int place : {1, 2, 3})
        game.Server().Tickets.GrantEventTicket(game.Id, "KeeperChallenge", place, 100, {{"GC", 10}});
    game.RefreshInventory();
    player.WaitFor("eventRewardDialog");

    game.Time.AllowError("RedeemReward error");
    // A copy, taken from the front because that is the ticket on show. It is still needed after
    // the list has changed.
    const EventRewardTicket first = player.Get<InventoryModel>().EventRewardTickets.Value().front();
    // Redeemed behind the client's back, so that the client's own claim of the same ticket fails.
    game.Server().Tickets.Redeem(game.Id, first.ItemInstanceId);
    player.Press("eventRewardDialog > claim");
    game.Time.Run(1s);
    EXPECT_EQ(game.CountAnalytics("currencySource", "EventReward"), 0);
    // The failed ticket is dropped and the next one takes its place, instead of blocking the
    // queue.
    EXPECT_THAT(player.TextOf("eventRewardDialog > place"), Not(std::to_string(first.Position)));

    // Two of the three tickets are left, and each claim that succeeds is reported exactly once.
    for (int redeemed = 1; redeemed <= 2; ++redeemed) {
        player.Press("eventRewardDialog > claim");
        game.WatchPrize();
        EXPECT_EQ(game.CountAnalytics("currencySource", "EventReward"), redeemed);
    }
    EXPECT_FALSE(player.Shows("eventRewardDialog"));
}

} // namespace
} // namespace qd
