/*
 * Plays online duels between two clients and against the bot, and interrupts them by closing the
 * game, dropping connections and stopping the backend. A DuelPlayer steers a Client through a
 * duel, while the tests compare three views of it: the screen, the client's session model and the
 * backend's own data. Energy is the common measure: a duel costs 12, so a full 100 becomes 88 once
 * it is paid and 100 again after a refund. Where a test stops the backend, it allows the errors
 * that follow before the world runs on.
 */
#include <QQuickItem>
#include <gmock/gmock.h>

#include "domain/backend/connections.h"
#include "domain/grid/hexagon_grid_model.h"
#include "domain/player/player_model.h"
#include "journeys/support/duel_player.h"
#include "local_backend/services.h"
#include "match/hud/widget_models.h"
#include "match/online_duel/online_duel_controllers.h"
#include "match/pages/page_models.h"
#include "services/inventory/inventory_service.h"
#include "services/player/player_service.h"

namespace qd {
namespace {

using testing::StartsWith;

// The balance in the backend's wallet. PlayerModel.Energy is what the client shows, and can lag
// behind it until the player is refreshed.
int EnergyOf(World& world, Client& client) {
    return world.Backend().Parts().Wallet.Balance(client.PlayerId(), Currency::Energy);
}

/// Two players on one backend, who sign in and look for a duel, which pairs them.
struct OnlinePair {
    // Members are built in the order of their declaration, so the clients have to stay declared
    // before the two DuelPlayers that are made on them.
    explicit OnlinePair(World& world)
        : ada(world, {.Profile = "ada"}), ben(world, {.Profile = "ben", .Seed = 2}), first(world, ada),
          second(world, ben) {}

    // Both are signed in before either searches, which keeps the searches close together. A player
    // who searches alone ends up with the bot.
    void SignInAndSearch() {
        ada.SignInAsGuest();
        ben.SignInAsGuest();
        first.Start();
        second.Start();
    }

    Client ada;
    Client ben;
    DuelPlayer first;
    DuelPlayer second;
};

/// The percent on the shot's cell, while one shows.
std::optional<int> ShownPercent(Client& client) {
    const std::vector<QQuickItem*> shown = client.FindAll("goalGrid > percent");
    if (shown.empty()) return std::nullopt;
    // Takes off the percent sign: "73%" gives 73.
    return shown.front()->property("text").toString().chopped(1).toInt();
}

TEST(Journey, OnlineDuel) {
    World world;
    world.SkipTutorial();
    OnlinePair players(world);
    auto& [ada, ben, first, second] = players;
    players.SignInAndSearch();

    first.WaitForState(RoundState::Preparation);
    EXPECT_EQ(first.Session().OpponentModel.PlayerId.Value(), ben.PlayerId());
    EXPECT_EQ(ada.Get<ActionTimerModel>("MatchUI").TimerDuration, 10) << "the node's milliseconds, in seconds";
    first.PressCell(3);
    world.Run(1s);
    EXPECT_EQ(first.Session().PlayerModel.SectorId.Value(), 3);
    EXPECT_EQ(second.Session().OpponentModel.SectorId.Value(), std::nullopt) << "the cell is secret until both are in";

    ada.Press("openChat");
    ada.Save("online_emoji_selector");
    ada.Press("/emoji-9");
    EXPECT_EQ(ben.TextOf("opponentEmoji"), "😎");
    // With the one above, four reactions are sent. The limit passes three, which is the number
    // that Ben's screen is found to show.
    for (int sent = 0; sent < 3; ++sent) {
        ada.Press("openChat");
        ada.Press("/emoji-10");
    }
    ada.WaitFor("Too many reactions");
    // The toast leaves the score and the time to choose in view, in a narrow window too.
    for (const auto& [width, height, picture] :
         {std::tuple{375, 667, "online_chat_limit_small"}, {405, 880, "online_chat_limit"}}) {
        ada.Resize(width, height);
        ada.Save(picture, 0.1s);
        EXPECT_TRUE(ada.Shows("toast"));
        for (const char* part : {"duelScorePanel", "actionTimer"})
            EXPECT_FALSE(ada.Covers("toast", part)) << part << " at " << width << "×" << height;
    }
    ada.Press("closeChat");
    EXPECT_EQ(ben.FindAll("opponentEmoji").size(), 3u);
    for (const auto& [client, bubble, button] :
         {std::tuple<Client&, const char*, const char*>{ada, "ownEmoji", "matchSettings"},
          {ben, "opponentEmoji", "leaveMatch"}}) {
        const auto shown = client.FindAll(bubble);
        // An empty list would let the loop below pass without having compared anything.
        EXPECT_FALSE(shown.empty()) << "no " << bubble << " is shown";
        for (const QQuickItem* each : shown)
            EXPECT_FALSE(client.RectOf(*each).intersects(client.RectOf(client.WaitFor(button))))
                << bubble << " covers " << button;
    }
    // The second choice completes the round's pair, after which Ben's client may learn the cell
    // that was hidden from it above.
    second.PressCell(13);
    ben.Save("online_keeper");

    first.WaitForState(RoundState::ShotStats);
    EXPECT_EQ(second.Session().OpponentModel.SectorId.Value(), 3);
    first.WaitForState(RoundState::ShotReplay);
    // The callback is asked for the first player's cell at each choice. Nobody else plays for Ben,
    // so his choice has to be made in here too, or his side would let the time run out.
    first.PlayToResult([&] {
        second.PressCell(second.AnyOpenCell());
        if (first.Session().CurrentRound.Value() == 2 && first.Session().RoundPart.Value() == 1) {
            // Cell 3, chosen in the first shot, is now locked, which is why both players ask for
            // an open cell instead of naming one.
            EXPECT_EQ(first.Session().LockedSegments.Value(), std::vector{3});
            EXPECT_GT(first.Session().PlayerModel.Hype.Value(), 0);
            ada.Save("online_locked_cell");
        }
        return first.AnyOpenCell();
    });
    ben.WaitFor("rewards");
    ada.Save("online_result", 1s);

    // Each client keeps its own record of both sides, so one player's history has to equal what
    // the other has for the opponent.
    EXPECT_EQ(first.Session().PlayerModel.ScoreHistory.Value(), second.Session().OpponentModel.ScoreHistory.Value());
    EXPECT_EQ(first.Session().OpponentModel.ScoreHistory.Value(), second.Session().PlayerModel.ScoreHistory.Value());
    const auto won = [](Client& client) {
        return client.Get<MatchResultPageModel>("MatchUI").PlayerData.Value().value().IsWinner;
    };
    EXPECT_NE(won(ada), won(ben));
    EXPECT_GT(first.Session().MatchEnd, first.Session().MatchStart);
    // A default DateTime stands for a start that was not set. The comparison above would pass with
    // one, so it is ruled out here.
    EXPECT_GT(first.Session().MatchStart, DateTime());
    EXPECT_EQ(EnergyOf(world, ada), 88);
    EXPECT_EQ(EnergyOf(world, ben), 88);
    first.Leave();
    EXPECT_EQ(ada.Get<GameConnectionModel>().CurrentDuelId(), "");
}

TEST(Journey, OnlineDuelShowsBothPlayersOneChance) {
    World world;
    world.SkipTutorial();
    OnlinePair players(world);
    auto& [ada, ben, first, second] = players;
    // One of the two in a small window
    ben.Resize(375, 667);
    players.SignInAndSearch();
    first.WaitForState(RoundState::Preparation);
    second.WaitForState(RoundState::Preparation);
    const bool adaStrikes = first.Session().PlayerModel.IsStriker();
    // Which of the two strikes first is not fixed, so the roles are bound here. The ties hold
    // references: striker and strikersScreen are the same objects as first and ada, or second and
    // ben.
    auto [striker, strikersScreen] = adaStrikes ? std::tie(first, ada) : std::tie(second, ben);
    auto [keeper, keepersScreen] = adaStrikes ? std::tie(second, ben) : std::tie(first, ada);

    // The duel's first shot, at a keeper in the top row who reaches it: the contest lowers the chance that the
    // striker saw while aiming.
    const std::vector<int>& reflexes = keeper.Session().PlayerModel.GetKeeper().Reflexes;
    int keeperCell = -1;
    int shotCell = -1;
    // Looks for the first top cell from which the keeper's reflexes reach another cell. The inner
    // loop runs to its end, so the last such cell is kept: if cell 0 reaches 0, 1 and 3, the
    // keeper stands on 0 and the shot goes to 3.
    for (int cell = 0; cell < 3 && shotCell < 0; ++cell)
        for (const int reached : HexagonGridUtils::GetReflexCells(HexagonGridUtils::GetPositionFromId(cell), reflexes))
            if (reached != cell) std::tie(keeperCell, shotCell) = std::pair(cell, reached);
    ASSERT_GE(shotCell, 0) << "the keeper reaches no cell from the top row";
    keeper.PressCell(keeperCell);
    striker.PressCell(shotCell);
    // Gives the percent on the striker's screen time to settle at the aimed value, while the
    // contest is not shown yet.
    world.Run(0.6s);
    const HexagonGridModel& strikersGrid = strikersScreen.Get<HexagonGridModel>("MatchUI");
    const int aimed = strikersGrid.ShotAccuracy.Value();
    EXPECT_EQ(ShownPercent(strikersScreen), aimed);
    // Each client follows the backend by itself, so both have to be in the state before the two
    // screens are compared.
    ASSERT_TRUE(world.RunUntil([&] {
        return first.Session().RoundState.Value() == RoundState::ShotStats &&
               second.Session().RoundState.Value() == RoundState::ShotStats;
    }));
    const int chance = strikersGrid.ShotAccuracy.Value();
    // The chance must really have dropped. If both numbers were equal, the bounds in the loop
    // below would say nothing about a count down.
    ASSERT_LT(chance, aimed);

    // Each screen counts from the aimed cell's percent down to the chance; the keeper's does not count up from the
    // percent that it showed before.
    for (Seconds counted = 0s; counted < 0.6s; counted += 0.05s) {
        for (Client* screen : {&strikersScreen, &keepersScreen}) {
            const std::optional<int> shown = ShownPercent(*screen);
            ASSERT_TRUE(shown.has_value());
            EXPECT_GE(*shown, chance) << (screen == &keepersScreen ? "keeper" : "striker");
            EXPECT_LE(*shown, aimed) << (screen == &keepersScreen ? "keeper" : "striker");
        }
        world.Run(0.05s);
    }
    EXPECT_EQ(ShownPercent(keepersScreen), chance);
    EXPECT_EQ(ShownPercent(strikersScreen), chance);
    EXPECT_EQ(keeper.CheckCellTexts("online_top_keeper"), 0) << "a duel labels no cell";
    EXPECT_EQ(striker.CheckCellTexts("online_top_keeper_shot"), 0);
    keepersScreen.Save("online_top_keeper", 0s);
    strikersScreen.Save("online_top_keeper_shot", 0s);
}

TEST(Journey, OnlineDuelAgainstTheBotSurvivesInterruptions) {
    World world;
    // The chat refuses the channel of a duel that the backend no longer has.
    world.AllowError("Only a channel's players join it");
    world.SkipTutorial();
    // An optional, so that the test can close the game and open it again by building a new client
    // in the same place.
    std::optional<Client> player(std::in_place, world);
    player->SignInAsGuest();
    DuelPlayer duel(world, *player);

    duel.Start();
    player->Press("cancelSearch");
    player->WaitForScene("Dashboard");
    // Leaves time for a pairing that might still come after the cancelled search. None may come,
    // and no energy may have been taken.
    world.Run(10s);
    EXPECT_EQ(player->Get<GameConnectionModel>().CurrentDuelId(), "");
    EXPECT_EQ(EnergyOf(world, *player), 100);

    duel.Start();
    duel.WaitForState(RoundState::Preparation);
    EXPECT_TRUE(duel.Session().OpponentModel.IsBot());
    const std::string gameId = player->Get<GameConnectionModel>().GameId.Value();

    world.Backend().Parts().Realtime.DropConnections();
    // The client has to find its way back by itself: it can see the next state only over a
    // connection made anew.
    duel.WaitForState(RoundState::Shooting);

    // Destroys the running client, then builds another on the same profile, which comes up signed
    // in. It takes the old one's place in the optional, so duel goes on with the new one.
    player.emplace(world);
    player->WaitForScene("Dashboard");
    player->WaitFor("homePage > Reconnect");
    player->Save("home_reconnect");
    // The game is joined in the middle of a round: its cards show their power at once, not from the next round.
    const auto serverState = [&] {
        // Read from the backend's own node of the game, because the new client has not joined it
        // yet.
        return FromJson<RoundState>(world.Backend().Parts().Realtime.Get("games/" + gameId).at("state"));
    };
    ASSERT_TRUE(world.RunUntil([&] { return serverState() == RoundState::Anticipation; }, 30s));
    duel.Start();
    Owner watch;
    std::optional<int> powerAtFirstState;
    // Skip(1) passes over the first value delivered and First() ends the subscription after the
    // next, so the power is noted at the first state that the joined game reports.
    duel.Session().RoundState.Skip(1).First().Subscribe(
        watch, [&] { powerAtFirstState = duel.Session().PlayerModel.Power.Value(); });
    duel.WaitForState(RoundState::Preparation);
    // A callback that did not run counts as 0, so it fails the check as well.
    EXPECT_GT(powerAtFirstState.value_or(0), 0);
    EXPECT_EQ(player->Get<GameConnectionModel>().GameId.Value(), gameId);
    const auto scoreOf = [&](const PlayerDuelModel& side) { return std::to_string(side.Score.Value()); };
    EXPECT_EQ(player->TextOf("playerPanel > score"), scoreOf(duel.Session().PlayerModel)) << "at once, not 3 s later";
    EXPECT_EQ(player->TextOf("opponentPanel > score"), scoreOf(duel.Session().OpponentModel));
    player->Save("online_rejoined", 2s);
    duel.PlayToResult();
    EXPECT_EQ(EnergyOf(world, *player), 88) << "coming back is free";
    duel.Leave();
    EXPECT_EQ(player->TextOf("homePage > play"), "Play");

    duel.Start();
    duel.WaitForState(RoundState::Preparation);
    world.Run(1s);
    // The second duel has been paid as well: 88 less 12.
    EXPECT_EQ(EnergyOf(world, *player), 76);
    world.StopBackend();
    world.Run(5s);
    player->Save("online_connection_lost");
    world.StartBackend();
    player->WaitFor(
        "The match was interrupted: the server could not finish it. The energy you paid for it is given back.");
    player->WaitForScene("Dashboard");
    EXPECT_TRUE(player->Shows("toast"));
    for (const char* bar : {"currenciesBar", "infoBar"})
        EXPECT_FALSE(player->Covers("toast", bar)) << "the refund hides the energy that it gives back, in " << bar;
    EXPECT_EQ(player->Get<GameConnectionModel>().CurrentDuelId(), "");
    EXPECT_EQ(EnergyOf(world, *player), 88) << "the restart gave back the duel that it cut short";
    // The wallet was right at once; the energy shown follows when the client has refreshed its
    // player.
    ASSERT_TRUE(world.RunUntil([&] { return player->Get<PlayerModel>().Energy.Value() == 88; }, 5s));
    player->Save("online_interrupted_home");
}

TEST(Journey, ARejoinedDuelShowsWhereItStandsFromItsFirstFrame) {
    World world;
    world.SkipTutorial();
    std::optional<Client> player(std::in_place, world);
    player->SignInAsGuest();
    // Temporary DuelPlayers are enough, as this client is thrown away before the duel is played.
    DuelPlayer(world, *player).Start();
    DuelPlayer(world, *player).WaitForState(RoundState::Preparation);
    const std::string gameId = player->Get<GameConnectionModel>().GameId.Value();
    const std::string playerId = player->PlayerId();

    // The game is closed, and the duel goes on without the player until a goal has been scored.
    player.reset();
    player.emplace(world);
    player->Resize(375, 667);
    player->WaitForScene("Dashboard");
    const auto game = [&] { return world.Backend().Parts().Realtime.Get("games/" + gameId); };
    const auto side = [&](bool isPlayer) {
        for (const auto& [id, node] : game().at("players").items())
            if ((id == playerId) == isPlayer) return node;
        throw std::runtime_error("no such side");
    };
    const auto goals = [&] { return side(true).at("score").get<int>() + side(false).at("score").get<int>(); };
    // Waits for a goal because with a score of nil to nil, a screen that had not read the scores
    // yet would look right. Preparation is waited for too, so that a choice is still open on
    // joining.
    ASSERT_TRUE(world.RunUntil(
        [&] { return FromJson<RoundState>(game().at("state")) == RoundState::Preparation && goals() > 0; }, 180s));

    // Joined again while the server waits for the choices, which it does for ten seconds.
    DuelPlayer duel(world, *player);
    duel.Start();
    // Stops at the first moment the match page shows. The checks below do not run the world, so
    // the screen and the backend's node are compared at the same instant.
    ASSERT_TRUE(world.RunUntil([&] { return player->Shows("matchPage"); }));
    EXPECT_EQ(FromJson<RoundState>(game().at("state")), RoundState::Preparation);
    EXPECT_TRUE(player->Shows("goalTouchArea")) << "the player can still choose a cell in this round";
    EXPECT_EQ(player->TextOf("playerPanel > score"), std::to_string(side(true).at("score").get<int>()));
    EXPECT_EQ(player->TextOf("opponentPanel > score"), std::to_string(side(false).at("score").get<int>()));
    EXPECT_EQ(player->TextOf("round"), "ROUND " + std::to_string(game().at("round").get<int>()));
    // The power's figure, over its "ATTACK" or "DEFENSE"
    EXPECT_THAT(player->TextOf("playerSlot > power"), StartsWith(side(true).at("currentPower").dump() + " "));
    EXPECT_THAT(player->TextOf("opponentSlot > power"), StartsWith(side(false).at("currentPower").dump() + " "));
    player->Save("online_rejoined_first_frame", 0s);
}

constexpr auto RefundTold =
    "The match was interrupted: the server could not finish it. The energy you paid for it is given back.";

/// A player in an online duel against the bot, once its energy has been paid.
void PlayUntilPaid(World& world, Client& player, DuelPlayer& duel) {
    // Has to come before the sign-in, so the client passed in must not be signed in yet.
    world.SkipTutorial();
    player.SignInAsGuest();
    duel.Start();
    duel.WaitForState(RoundState::Preparation);
    // The energy is taken shortly after the duel has begun, not at the moment of pairing.
    world.Run(1s);
    ASSERT_EQ(EnergyOf(world, player), 88);
}

TEST(Journey, OnlineDuelLeftWhileTheBackendIsDownIsCurrentOnceItIsBack) {
    World world;
    Client player(world);
    DuelPlayer duel(world, player);
    PlayUntilPaid(world, player, duel);
    // Noted before the outage, to be compared once the backend is back.
    const int inventoryLoads = player.Get<InventoryService>().LoadCount();

    world.StopBackend();
    world.AllowError("Connection refused");
    world.AllowError("Only a channel's players join it");
    world.AllowError("Failed to get groups");
    world.Run(3s);
    player.Press("leaveMatch");
    player.WaitForScene("Dashboard");
    // What else the game may ask for meanwhile: the profile and groups at the first sign-in, a refresh after a reward.
    PlayerService& players = player.Get<PlayerService>();
    // Makes each of these reads during the outage, so that each is left unanswered and has to be
    // made up for later.
    for (const auto& load :
         {&PlayerService::GetPlayerProfile, &PlayerService::GetPlayerGroups, &PlayerService::RefreshPlayer})
        (players.*load)();
    // Time enough for the requests to fail before the backend returns; one that was still open
    // could succeed without being repeated.
    world.Run(10s);
    ASSERT_EQ(world.CountMessages("Error during Start"), 1) << "the live events were not asked for";
    // How many more times each read succeeds once the backend is back; the refund refreshes the player once more.
    struct Reload {
        std::string Line;
        int Times;
        int Before = 0;
    };
    std::vector<Reload> reloads{
        {"Requesting player profile successful.", 1}, {"Got groups", 1}, {"Player successfully refreshed", 2}};
    // Counted while the backend is down, so that what the sign-in had logged is left out. The
    // player's refresh is expected twice, once for the failed call and once for the refund.
    for (Reload& reload : reloads) reload.Before = world.CountMessages(reload.Line);
    world.StartBackend();

    player.WaitFor(RefundTold);
    // The duel that was left is refunded in full, 88 and 12, and the client has to fetch the new
    // balance without being asked.
    EXPECT_TRUE(world.RunUntil([&] { return player.Get<PlayerModel>().Energy.Value() == 100; }, 5s))
        << "the energy shown is the backend's";
    EXPECT_EQ(EnergyOf(world, player), 100);
    EXPECT_GT(player.Get<InventoryService>().LoadCount(), inventoryLoads) << "the failed inventory is loaded";
    for (const Reload& reload : reloads)
        EXPECT_GE(world.CountMessages(reload.Line) - reload.Before, reload.Times) << reload.Line;
    const auto& events = player.Get<GameConnectionModel>().EventListConnection.Value();
    EXPECT_TRUE(world.RunUntil([&] { return events->EventListState().Value() != nullptr; }, 5s))
        << "the live events are followed again";
    player.Save("online_left_outage_home");
    player.Press("homePage > play");
    // The event's button shows that the list has reached the page, not just the connection.
    player.WaitFor("playEvent");
}

TEST(Journey, OnlineDuelThatCannotReachTheBackendEndsAfterAMinute) {
    World world;
    Client player(world);
    DuelPlayer duel(world, player);
    PlayUntilPaid(world, player, duel);
    duel.PressCell(3);
    duel.WaitForState(RoundState::ShotReplay);
    world.Run(1s);
    // Makes sure that the result is up when the backend stops; otherwise its absence later would
    // prove nothing.
    ASSERT_TRUE(player.Shows("shotResult"));

    world.StopBackend();
    world.AllowError("Connection refused");
    world.AllowError("Only a channel's players join it");
    world.Run(15s);
    EXPECT_FALSE(player.Shows("shotResult")) << "the shot's result stays up long after the shot";
    EXPECT_EQ(player.TextOf("playerPanel > score"), std::to_string(duel.Session().PlayerModel.Score.Value()));
    player.Save("online_waiting_for_backend");
    // With the 15 s above, this comes to two seconds short of LongestWait, so the match must still
    // be open. The wait for the message then covers the moment at which the limit passes.
    world.Run(OnlineDuelLoopController::LongestWait - 17s);
    EXPECT_TRUE(player.Shows("leaveMatch")) << "a minute is given to the backend";

    player.WaitFor("The match was interrupted", 5s);
    player.WaitForScene("Dashboard");
    // The refund is made by the backend, which is still down, so the client goes on showing the
    // paid balance.
    EXPECT_EQ(player.Get<PlayerModel>().Energy.Value(), 88);
    player.Save("online_interrupted_waiting");
    world.StartBackend();
    player.WaitFor(RefundTold);
    EXPECT_TRUE(world.RunUntil([&] { return player.Get<PlayerModel>().Energy.Value() == 100; }, 5s));
    player.Save("online_interrupted_refunded");
}

TEST(Journey, AnInterruptedDuelRejoinedWhileTheBackendIsDownShowsItsRefundOnceItIsBack) {
    // Each pass builds a world of its own, so the second starts with a new player and a full 100
    // energy.
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "the rejoin given up" : "the rejoin awaited");
        World world;
        Client player(world);
        DuelPlayer duel(world, player);
        PlayUntilPaid(world, player, duel);
        world.StopBackend();
        world.AllowError("Connection refused");
        world.AllowError("Only a channel's players join it");
        // Runs past the limit, so the client gives the duel up and goes home by itself.
        world.Run(OnlineDuelLoopController::LongestWait + 1s);
        // The player's node, as last read, still names the duel.
        player.WaitFor("homePage > Reconnect");
        duel.Start();
        world.Run(5s);
        if (givenUp) {
            player.Press("cancelSearch");
            player.WaitForScene("Dashboard");
        }

        world.StartBackend();
        // Gone before it could be seen again, the duel tells its refund only where it was awaited.
        if (!givenUp) player.WaitFor(RefundTold);
        player.WaitForScene("Dashboard");
        // The energy comes back in both cases; what differs is whether the player is told.
        EXPECT_TRUE(world.RunUntil([&] { return player.Get<PlayerModel>().Energy.Value() == 100; }, 5s))
            << "the energy shown is the backend's";
        if (!givenUp) player.Save("online_rejoined_outage_refunded");
    }
}

TEST(Journey, OnlineDuelThatCannotBeJoinedCanBeLeft) {
    World world;
    world.SkipTutorial();
    Client player(world);
    player.SignInAsGuest();

    // Two rivals meet, and the player is sent to their game, which it may not read.
    server::Services& backend = world.Backend().Parts();
    for (const std::string& rival : {backend.Rivals.at(0), backend.Rivals.at(1)}) {
        const server::Contestant seat{backend.Profiles.Of(rival), {}, {StrikerCardAttributes{}}};
        backend.Duels.Search(seat, seat, 60s);
    }
    // Gives the backend time to pair the two searches, after which the rival's node names their
    // game.
    world.Run(0.5s);
    const std::string game = backend.Realtime.Get("players/" + backend.Rivals.at(0))["gameId"];
    // The player's node now points to a game in which it has no seat, and the home page offers to
    // reconnect to it.
    backend.Realtime.Set("players/" + player.PlayerId(), {{"gameId", game}});
    player.WaitFor("homePage > Reconnect");

    world.AllowError("may not be read");
    world.AllowError("Only a channel's players join it");
    DuelPlayer(world, player).Start();
    // The join cannot succeed, so the way out has to open while it is still being tried.
    EXPECT_TRUE(world.RunUntil([&] { return player.CanPress("cancelSearch"); }));
    player.Press("cancelSearch");
    player.WaitForScene("Dashboard");
}

} // namespace
} // namespace qd
