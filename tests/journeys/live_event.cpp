/*
 * Plays live events from the home page to the reward ticket, then joins one late, loses one with
 * the backend, leaves one and is refused one; a last test walks through the component catalogue.
 * Striker adds the event's session model to a Client, and SkipToEndOfState uses that model's end
 * time to jump over the long states. The main test keeps its own points and combo, and compares
 * them with the screen each round it plays and with the ticket at the end. The chat, badge and
 * standings checks hang on particular rounds, so moving them changes what they find on the screen.
 */
#include <QQuickItem>
#include <gmock/gmock.h>

#include "app/debug/debug_panel.h"
#include "domain/backend/connections.h"
#include "domain/cards/inventory_model.h"
#include "domain/grid/hexagon_grid_model.h"
#include "domain/match/event_rules.h"
#include "journeys/support/client.h"
#include "local_backend/services.h"
#include "match/event/event_session_model.h"
#include "match/event_standings/event_standings_models.h"
#include "match/hud/widget_models.h"
#include "match_view/video/custom_playlist_media_player.h"

namespace qd {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// A player who takes part in live events.
class Striker : public Client {
public:
    // Returns with the player signed in and the dashboard up, so settings that bear on the
    // sign-in, such as SkipTutorial, have to be made on the world before a Striker is built.
    Striker(World& world, const ClientOptions& options = {}) : Client(world, options), _world(world) {
        SignInAsGuest();
        WaitForScene("Dashboard");
    }

    // Looked up at each call in the scope of the EventMatch scene, which the tests wait for before
    // they first ask.
    EventSessionModel& Session() { return Get<EventSessionModel>("EventMatch"); }

    // Fits an event that has not begun, since it ends by waiting for the connecting page. A test
    // that arrives in an open round presses the same two buttons itself.
    void JoinListedEvent() {
        Press("homePage > play");
        Press("playEvent");
        WaitForScene("EventMatch");
        WaitFor("eventConnectingPage");
    }

    void WaitForState(RoundState state) {
        // A failed ASSERT returns from this helper alone; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(_world.RunUntil([&] { return Session().RoundState.Value() == state; }));
    }

    /// Presses the goal at a share of its width and height, and gives the cell that this chose.
    int Aim(qreal x, qreal y) {
        const QQuickItem& grid = WaitFor("goalGrid");
        // The shares count from the top left corner, the offset from the centre: on a grid 400
        // wide, x = 0.05 gives -180, which is 20 from the left edge.
        PressAt(CentreOf(grid) + QPointF((x - 0.5) * grid.width(), (y - 0.5) * grid.height()));
        // Throws when the press chose no cell, so a missed grid ends the test here.
        return Session().PlayerModel.SectorId.Value().value();
    }

    void Say(const std::string& text) {
        Press("openChat");
        Type(text);
        PressKey(Qt::Key_Return);
    }

private:
    World& _world;
};

/// The other strikers' names, each drifting from the cell it aims at, and all on the screen.
void ExpectBadgesOverTheirCells(Striker& player) {
    std::size_t shown = 0;
    for (const QQuickItem* badge : player.FindAll("nameBadge")) {
        if (badge->opacity() == 0) continue;
        ++shown;
        const QQuickItem& canvas = *badge->parentItem();
        // Mapped into the parent's coordinates, so that the drawn badge can be compared with its
        // cell and with the edges of the canvas.
        const QRectF drawn = badge->mapRectToItem(&canvas, badge->boundingRect());
        // A drift of 16 and a margin of 2 are allowed, each with a hundredth to spare for
        // rounding.
        EXPECT_LE(std::abs(drawn.center().y() - badge->property("cell").toPointF().y()), 16.01) << shown;
        EXPECT_GE(drawn.left(), 1.99) << shown;
        EXPECT_LE(drawn.right(), canvas.width() - 1.99) << shown;
    }
    // Without a least number, a screen with no visible badge would pass, as the loop would have
    // checked nothing.
    EXPECT_GE(shown, 5u);
}

/// Passes the rest of a long state in one frame.
void SkipToEndOfState(World& world, Striker& player) {
    // The time left is taken from the session itself, so this works at whatever point of a state
    // it is called, also after checks that have used up some of it.
    world.Skip(player.Session().StateEndsAt - Time::UtcNow());
}

// The statistics, the rewards and the standings follow one another without a press, so each has to
// be checked and saved before the next takes its place. The standings are closed by hand at the
// end.
void WatchTheStandings(World& world, Striker& player) {
    player.WaitFor("roundStatistics");
    player.Save("event_statistics");
    player.WaitFor("eventRewardsDialog");
    player.Save("event_rewards");
    // A tier shows as reached exactly when the player has points, so the check holds whether or
    // not the shots so far went in.
    EXPECT_EQ(player.Shows("reachedTier"), player.Session().PlayerModel.Points.Value() > 0);
    // The points mark is markup; a tier that showed it as plain text would read "10<size=70%>pts</size>".
    EXPECT_THAT(player.TextOf("eventRewardsDialog"), AllOf(HasSubstr("pts"), Not(HasSubstr("<"))));
    player.WaitFor("eventLeaderboardsDialog");
    player.Save("event_standings", 1s);
    EXPECT_FALSE(player.Shows("eventRewardsDialog"));
    EXPECT_THAT(player.TextOf("ownStanding"),
                HasSubstr(std::to_string(player.Session().PlayerModel.CurrentPosition.Value())));
    player.Press("eventLeaderboard");
    world.Run(0.5s);
    EXPECT_FALSE(player.Shows("eventLeaderboardsDialog"));
}

void Chat(World& world, Striker& player) {
    // Markup typed by a player has to come out letter for letter, not as bold text.
    player.Say("<b>Hello</b>");
    EXPECT_THAT(player.TextOf("ownBubble"), HasSubstr("<b>Hello</b>"));
    player.WaitFor("otherBubble");
    player.Save("event_chat_bubbles");

    // A line whose sender cannot be looked up is left out, bubble and all.
    world.AllowError("Failed to get player profile");
    const std::size_t bubbles = player.FindAll("otherBubble").size();
    // Published straight into the event's channel on the backend, under an id for which no profile
    // is found.
    world.Backend().Parts().Chat.Publish(player.Get<GameConnectionModel>().EventId.Value(), "nobody", "unseen");
    // The logged error proves that the line has arrived and been handled. Without this wait, an
    // unchanged number of bubbles could mean that it was still on its way.
    ASSERT_TRUE(world.RunUntil([&] { return world.CountMessages("Failed to get player profile") > 0; }));
    world.Run(0.2s);
    EXPECT_EQ(player.FindAll("otherBubble").size(), bubbles);

    player.Say("two");
    player.Say("three");
    // With the greeting, this is the fourth line in a short time. The limit lets three through, so
    // the history below has "three" but not "four".
    player.Say("four");
    player.WaitFor("Too many reactions");
    for (const char* header : {"eventScorePanel", "eventRewardPanel"})
        EXPECT_FALSE(player.Covers("toast", header)) << header;
    world.Run(0.3s);
    EXPECT_THAT(player.TextOf("chatHistory"),
                testing::AllOf(HasSubstr("three"), testing::Not(HasSubstr("four")), testing::Not(HasSubstr("unseen"))));
    player.Save("event_chat");
    player.Press("closeChat");
}

TEST(Journey, LiveEvent) {
    World world;
    world.SkipTutorial();
    Striker player(world);
    player.JoinListedEvent();
    player.WaitFor("Waiting for the start");
    player.Save("event_connecting");
    SkipToEndOfState(world, player);
    player.WaitFor("matchPage");

    int points = 0;
    // The combo multiplies a round's points. It grows by one with each goal up to MaxCombo, and a
    // miss or a round sat out sets it back to 1: after goals in rounds 1 and 2, round 3 is worth
    // three times its points if MaxCombo allows.
    int combo = 1;
    for (int round = 1; round <= EventRules::Rounds; ++round) {
        SCOPED_TRACE(round);
        player.WaitFor("aimHint");
        EXPECT_EQ(player.TextOf("aimHint"), "AIM YOUR SHOT");
        EXPECT_EQ(player.Get<ActionTimerModel>("MatchUI").TimerDuration, 10) << "the node's milliseconds, in seconds";
        // Worked out before the shot, because the combo changes once the result is known and the
        // goal still counts at the old one.
        const int worth = EventRules::GetRoundPoints(round) * combo;
        EXPECT_EQ(player.TextOf("comboBar"), fmt::format("Goal +{}", worth));

        if (round == 4) {
            // Sitting a round out costs the combo.
            SkipToEndOfState(world, player);
            player.WaitFor("Wait for next round to start");
            EXPECT_FALSE(player.Session().PlayerModel.ShotResult.Value());
            combo = 1;
            // The first skip ended the time to aim; this one passes the wait for the next round.
            // The checks of a shot below do not apply, as none was taken.
            SkipToEndOfState(world, player);
            continue;
        }

        // Odd rounds aim near the right edge and even ones near the left, so that two rounds in a
        // row do not ask for the same cell.
        const int cell = player.Aim(round % 2 == 0 ? 0.05 : 0.95, 0.3);
        EXPECT_THAT(player.Get<HexagonGridModel>("EventMatch").LockedSegments.Value(),
                    testing::Not(testing::Contains(cell)));
        player.WaitFor("nameBadge");
        // The crowd's names come one every half second and stay for two and a half.
        world.Run(round == 3 ? 2.2s : 1.5s);
        if (round == 3) {
            ExpectBadgesOverTheirCells(player);
            player.Save("event_aiming");
        }
        SkipToEndOfState(world, player);
        player.WaitForState(RoundState::ShotStats);
        if (round == 3) player.Save("event_shot_stats");
        player.WaitFor("shotResult");
        world.Run(0.5s);
        EXPECT_EQ(player.Session().PlayerModel.SectorId.Value(), cell);
        EXPECT_EQ(player.Get<CustomPlaylistMediaPlayer>("MatchUI").Playlist.Items.size(), 3u);

        // Whether the shot goes in is not fixed by the test, so the outcome is read from the
        // screen and the expected points follow from it.
        const bool scored = player.Shows("GOAL!");
        points += scored ? worth : 0;
        combo = scored ? std::min(combo + 1, EventRules::MaxCombo) : 1;
        EXPECT_EQ(player.TextOf("eventRewards > points"), fmt::format("{}pts", points));
        if (round == 1) Chat(world, player);
        if (round == 2) player.Save("event_shot");
        if (round == 3) WatchTheStandings(world, player);
        SkipToEndOfState(world, player);
    }

    player.WaitFor("eventResultPage > eventLeaderboardsDialog");
    player.Save("event_result");
    // The index counts from zero: 3 is round 4, which was sat out.
    EXPECT_EQ(player.Session().PlayerModel.ScoreHistory.Value().at(3), ShotResultType::None);
    // The position and the reward are copied while the match is still open, since their models
    // belong to it and "continue" leaves it.
    const int position = player.Session().PlayerModel.CurrentPosition.Value();
    const std::optional<EventReward> reached =
        player.Get<EventRewardsDialogModel>("MatchUI").HighestRewardReached.Value();
    const int coins = reached ? reached->Reward : 0;
    player.Press("continue");
    player.WaitForScene("Dashboard");

    const auto& tickets = player.Get<InventoryModel>().EventRewardTickets;
    // The ticket may arrive some time after the dashboard has come up.
    ASSERT_TRUE(world.RunUntil([&] { return !tickets.Value().empty(); }));
    ASSERT_EQ(tickets.Value().size(), 1u);
    EXPECT_EQ(tickets.Value()[0].Points, points);
    EXPECT_EQ(tickets.Value()[0].Position, position);
    EXPECT_EQ(tickets.Value()[0].CurrencyRewards.at(0).Amount, coins);
    const auto& connections = player.Get<GameConnectionModel>();
    EXPECT_FALSE(connections.EventConnection.Value() || connections.EventPlayerStateConnection.Value() ||
                 connections.EventBadgesConnection.Value());
}

TEST(Journey, LiveEventJoinedAsARoundOpensAndLostWithTheBackend) {
    World world;
    // The chat refuses the channel of an event that the backend no longer has.
    world.AllowError("Only a channel's players join it");
    world.SkipTutorial();
    Striker player(world);
    player.Resize(375, 667);
    player.Press("homePage > play");
    player.Press("playEvent");
    // The event starts while its scene loads.
    world.Skip(2min);
    world.Skip(2s);
    player.WaitForScene("EventMatch");
    player.WaitFor("aimHint");
    const int cell = player.Aim(0.5, 0.5);
    // No time is skipped here: the round runs its normal course until the result shows.
    player.WaitFor("shotResult");
    EXPECT_EQ(player.Session().CurrentRound.Value(), 1);
    EXPECT_EQ(player.Session().PlayerModel.SectorId.Value(), cell);
    player.Save("event_small_shot");
    player.Press("eventRewards");
    player.Save("event_small_rewards");

    world.StopBackend();
    // The new backend does not carry on the event that the old one was running, so the player is
    // told and led home.
    world.StartBackend();
    player.WaitFor("The match was interrupted");
    EXPECT_FALSE(player.Covers("toast", "eventScorePanel"));
    player.WaitForScene("Dashboard");
    player.Save("event_small_lost");
    // The toast has to outlive the change of scene, and still leave the bars of the dashboard in
    // view.
    EXPECT_TRUE(player.Shows("toast"));
    for (const char* bar : {"currenciesBar", "infoBar"}) EXPECT_FALSE(player.Covers("toast", bar)) << bar;
}

TEST(Journey, LiveEventRefusedOrLeftLeadsHome) {
    World world;
    world.SkipTutorial();
    Striker player(world);
    player.Resize(375, 667);
    player.JoinListedEvent();
    player.Save("event_small_connecting");
    player.Press("leaveEvent");
    player.WaitForScene("Dashboard");

    world.AllowError("Failed to join event");
    server::RealtimeDatabase& realtime = world.Backend().Parts().Realtime;
    // The list now holds a copy of the real event under an id that the backend does not know. The
    // home page offers it like any other, and the refusal comes on joining.
    realtime.Set("eventList", {{"gone", realtime.Get("eventList").front()}});
    player.Press("homePage > play");
    player.Press("playEvent");
    player.WaitFor("There is no such event");
    player.WaitForScene("Dashboard");
}

TEST(Journey, ComponentCatalogue) {
    World world;
    // A plain Client that does not sign in: the catalogue opens from the debug panel while the
    // terms are still waiting to be confirmed.
    Client developer(world);
    developer.WaitFor("confirmTerms");
    developer.Get<DebugPanel>().Visible.Set(true);
    developer.Press("Component catalogue");
    developer.WaitFor("storybooklet");
    EXPECT_EQ(world.CountMessages("Defining States"), 1);
    developer.Press("CustomPlaylistMediaPlayer");
    developer.Press("Play From Item 1");
    EXPECT_EQ(world.CountMessages("Play Playlist - video"), 1);
    EXPECT_TRUE(world.RunUntil([&] { return world.CountMessages("Player] Started") > 0; }));
    developer.Save("catalogue_player");

    // The panel shows empty data whatever the values say.
    developer.Press("Player panel");
    EXPECT_EQ(developer.TextOf("samplePanel"), "Club name League name");
    developer.Press("sampleFans");
    developer.Type("5");
    EXPECT_EQ(developer.TextOf("sampleFans"), "123645");
    EXPECT_EQ(developer.TextOf("samplePanel"), "Club name League name");
    developer.Save("catalogue_panel");
    developer.Press("CustomPlaylistMediaPlayer");
    developer.Press("Player panel");
    EXPECT_EQ(developer.TextOf("sampleFans"), "12364") << "chosen again, it starts afresh";

    developer.Press("CrossfadeRawImage");
    developer.Press("Crossfade!");
    world.Run(1s);
    // Half faded after one second, so the whole crossfade takes about two. The tolerance covers a
    // tenth of a second.
    EXPECT_NEAR(developer.WaitFor("CrossfadeCloneChild").opacity(), 0.5, 0.05);
    developer.Save("catalogue_crossfade");
    developer.Press("Stop active crossfade");
    // Stopping counts as completing: the message is logged, and the next line finds the new
    // picture in place.
    EXPECT_EQ(world.CountMessages("Crossfade complete"), 1);
    EXPECT_EQ(developer.WaitFor("crossfadeImage").property("address").toString(), "avatars/avatar_01");
    developer.WaitUntilGone("CrossfadeCloneChild");
    // A second one starts again from the first picture, and runs to its end by itself.
    developer.Press("Crossfade!");
    world.Run(2.5s);
    // The count runs over the whole test: one from the stop above and one from the fade that ended
    // by itself.
    EXPECT_EQ(world.CountMessages("Crossfade complete"), 2);
    EXPECT_FALSE(developer.Shows("Stop active crossfade"));
    developer.Press("closeCatalogue");
    developer.WaitUntilGone("storybooklet");
}

} // namespace
} // namespace qd
