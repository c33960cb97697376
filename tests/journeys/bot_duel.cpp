/*
 * Plays whole duels against the bot through the real screens and a local backend, and checks what
 * the player sees against what the backend holds. A world supplies time and backend, a client is
 * the player's game, and a duel player steers it from state to state. Further tests cover clips
 * that come late, a match left half way, a search called off and a match scene left while its
 * screen is loading.
 */
#include <gmock/gmock.h>

#include "composition/scenes.h"
#include "domain/player/player_model.h"
#include "journeys/support/duel_player.h"
#include "local_backend/services.h"
#include "match/pages/page_models.h"
#include "match/session/match_kind.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen_sleep.h"
#include "platform/engine/translations.h"
#include "platform/runtime/timers.h"
#include "platform/services/web/network_web_client.h"

namespace qd {
namespace {

using testing::ElementsAre;

struct BotDuel {
    explicit BotDuel(const ClientOptions& options = {}) {
        // The tutorial is skipped and networking turned off before the client is made, so it
        // starts with both settled.
        Time.SkipTutorial();
        Time.OverrideConfig("gameStartConfiguration", R"({"useNetworking": false})");
        Player.emplace(Time, options);
        Player->SignInAsGuest();
        Duel.emplace(Time, *Player);
    }

    // Asks the backend's wallet, not the client's copy, so amounts on screen are compared with an
    // independent figure.
    int Balance(Currency currency) { return Time.Backend().Parts().Wallet.Balance(Player->PlayerId(), currency); }

    // The client and the duel player are optional because they are made only after the world is
    // prepared. Declared after it, they are also destroyed before it.
    World Time;
    std::optional<Client> Player;
    std::optional<DuelPlayer> Duel;
};

TEST(Journey, BotDuel) {
    BotDuel game;
    Client& player = *game.Player;
    DuelPlayer& duel = *game.Duel;
    // Taken before the duel, since the result page shows only the coins that were won.
    const int coins = game.Balance(Currency::GlintCoins);

    duel.Start();
    player.Save("duel_01_searching");
    player.WaitFor("matchmakingPage > opponent");
    player.Save("duel_02_opponent_found");
    EXPECT_TRUE(player.CanPress("cancelSearch")) << "no game is being joined: the search may still be called off";

    // The opponent is found but the match page is not up yet, so nothing keeps the screen awake at
    // this moment.
    EXPECT_FALSE(player.Get<ScreenSleep>().IsKeptAwake()) << "the match page, not yet shown, hands the sleep back";
    duel.WaitForState(RoundState::Anticipation);
    EXPECT_TRUE(player.Get<ScreenSleep>().IsKeptAwake()) << "while the match page is shown";
    EXPECT_EQ(game.Balance(Currency::Energy), 88);
    player.Save("duel_03_anticipation", 0.8s);
    duel.WaitForState(RoundState::Preparation);
    player.Save("duel_04_aim");
    EXPECT_FALSE(player.Shows("videoFallback"));
    // Passing true asks for the cell that wins the shot for the player: a goal when shooting, a
    // save when keeping.
    const int target = duel.CellThat(true);
    duel.PressCell(target);
    EXPECT_EQ(duel.Session().PlayerModel.SectorId.Value(), target);
    player.Press("playerSlot > toggleStats");
    player.Save("duel_05_preparation", 1s);
    duel.WaitForState(RoundState::Boosting);
    player.Save("duel_06_boosting", 1s);
    duel.WaitForState(RoundState::ShotStats);
    player.Save("duel_07_shot_stats", 1s);
    EXPECT_EQ(player.TextOf("opponentSlot > power"), "0 DEFENSE");
    duel.WaitForState(RoundState::Shooting);
    player.Save("duel_08_shooting", 1.8s);
    EXPECT_EQ(player.TextOf("playerPanel > score"), "0") << "the score waits for the ball";
    player.WaitFor("shotResult > GOAL!");
    player.Save("duel_09_goal");
    EXPECT_EQ(player.TextOf("playerPanel > score"), "1");
    duel.WaitForState(RoundState::ShotReplay);
    player.Save("duel_10_replay", 2s);

    // The first keeping is left to the timer.
    duel.WaitForState(RoundState::Preparation);
    player.Save("duel_11_keep", 7.5s);
    duel.WaitForState(RoundState::ShotStats);
    // Nothing was pressed this time, yet a sector is set once the timer has run out.
    EXPECT_TRUE(duel.Session().PlayerModel.SectorId.Value());
    player.Save("duel_12_keeper_stats", 1s);
    duel.WaitForState(RoundState::Shooting);
    player.Save("duel_13_bot_shoots", 2s);

    duel.PlayToResult([&] { return duel.CellThat(true); });
    player.Save("duel_14_victory", 1s);
    EXPECT_TRUE(player.Get<MatchResultPageModel>("MatchUI").PlayerData.Value().value().IsWinner);
    EXPECT_TRUE(player.Shows("rewards > pack"));
    EXPECT_GT(game.Balance(Currency::Fans), 0);
    // Fans are shown as the whole balance, as the player had none before, while coins are shown as
    // the difference from the start.
    EXPECT_EQ(player.TextOf("rewards > fans"), fmt::format("+{}", game.Balance(Currency::Fans)));
    EXPECT_EQ(player.TextOf("rewards > coins"), fmt::format("+{}", game.Balance(Currency::GlintCoins) - coins));

    player.PressBack();
    player.PressBack();
    player.WaitForScene("Dashboard");
    EXPECT_FALSE(player.Get<ScreenSleep>().IsKeptAwake());
    // Compares the client's own figure with the backend's, so the reward must have reached both.
    EXPECT_EQ(player.Get<PlayerModel>().GlintCoins.Value(), game.Balance(Currency::GlintCoins));
    EXPECT_EQ(player.TextOf("currenciesBar > energy"), "88/100");
}

TEST(Journey, BotDuelGoesToSuddenDeath) {
    BotDuel game;
    DuelPlayer& duel = *game.Duel;
    game.Player->Resize(375, 667);
    Translations::SetLanguage("es");
    duel.Start();
    game.Player->Save("duel_small_searching");
    // As the striker the player picks a cell that fails, and as the keeper one that saves, so
    // three rounds end level at 0:0. In part 2 of round 4 the keeper also picks wrongly. The bot's
    // goal there settles the duel at 0:1, which gives the history false, false, false, true.
    duel.PlayToResult([&] {
        const DuelSessionModel& session = duel.Session();
        const bool isLastShot = session.CurrentRound.Value() == 4 && session.RoundPart.Value() == 2;
        if (isLastShot) game.Player->Save("duel_small_sudden_death");
        // Every shot is saved, until the bot's fourth.
        return duel.CellThat(!session.PlayerModel.IsStriker() && !isLastShot);
    });
    EXPECT_THAT(duel.Session().OpponentModel.ScoreHistory.Value(), ElementsAre(false, false, false, true));
    EXPECT_EQ(duel.Session().PlayerModel.Score.Value(), 0);
    EXPECT_EQ(duel.Session().OpponentModel.Score.Value(), 1);
    game.Player->Save("duel_small_defeat", 1s);
    // The language is set by a static call and not on this game, so it is put back for later
    // tests.
    Translations::SetLanguage("en");
}

/// The game's web as the match screen sees it, on which every clip comes this late.
class LateClips final : public IWebClient, public Owner {
public:
    // Must be longer than the result delay plus the 0.1 s the test runs, so that no clip has
    // arrived at its first check.
    static constexpr Seconds Latency = 2.5s;

    // Takes the network client by its own type, because IWebClient is bound to this class on the
    // match screen.
    explicit LateClips(NetworkWebClient& web) : _web(web) {}

    Task<HttpResponse> Send(HttpRequest request) override {
        // Only clip addresses wait; other requests go on at once. The request is held by value, so
        // it lasts through the delay.
        if (request.Url.contains("/clips/")) co_await Delay(Latency);
        co_return co_await _web.Send(std::move(request));
    }

    // Changes only the MatchUI scene; the others keep their installers. The original installer is
    // copied into the capture before the new one takes its place, and is still called after the
    // late web has been bound.
    static std::vector<SceneDefinition> Scenes() {
        std::vector<SceneDefinition> scenes = AllScenes();
        for (SceneDefinition& scene : scenes)
            if (scene.Name == "MatchUI")
                scene.Install = [install = scene.Install](Container& screen) {
                    screen.Bind<LateClips, IWebClient>();
                    install(screen);
                };
        return scenes;
    }

private:
    NetworkWebClient& _web;
};

// The clips show a shot's result two seconds in, so the result waits for the clip however late it comes: else the
// banner and the score told it while the clip still showed the run-up.
TEST(Journey, BotDuelTellsAShotOnlyOnceItsLateClipHasShownIt) {
    BotDuel game({.Scenes = LateClips::Scenes()});
    Client& player = *game.Player;
    DuelPlayer& duel = *game.Duel;
    duel.Start();
    duel.WaitForState(RoundState::Preparation);
    const int target = duel.CellThat(true);
    duel.PressCell(target);
    duel.WaitForState(RoundState::Shooting);

    // Runs to just after the moment at which a punctual clip would have shown the result.
    game.Time.Run(MatchConstants::ShotResultDelay + 0.1s);
    EXPECT_FALSE(player.Shows("shotResult > GOAL!")) << "the shot's clip is still on its way";
    EXPECT_EQ(player.TextOf("playerPanel > score"), "0");
    const CustomPlaylistMediaPlayer& clips = player.Get<CustomPlaylistMediaPlayer>("MatchUI");
    // True while the clip on screen is this shot's goal. The file name without its extension must
    // end in the chosen cell, so for cell 4 it ends in "_goal_4".
    const auto shotOnScreen = [&] {
        const std::string clip = std::filesystem::path(clips.CurrentPlayer().MediaItem.MediaPath).stem();
        return clip.ends_with(fmt::format("_goal_{}", target));
    };
    ASSERT_TRUE(game.Time.RunUntil(shotOnScreen));
    // Counted from the clip's appearance, 1.2 s is still before the point at which it shows the
    // result.
    game.Time.Run(1.2s);
    player.Save("duel_late_clip_in_flight", 0s);
    EXPECT_FALSE(player.Shows("shotResult > GOAL!")) << "the ball is in flight";
    EXPECT_EQ(player.TextOf("playerPanel > score"), "0");

    player.WaitFor("shotResult > GOAL!");
    EXPECT_TRUE(shotOnScreen());
    // The banner is looked for frame by frame, so one frame's tolerance is allowed.
    EXPECT_GE(clips.CurrentPlayer().MediaPlayer->CurrentTime(),
              MatchConstants::ShotResultDelay - Simulation::FramePeriod)
        << "the result is told that long into the shot's clip";
    EXPECT_EQ(player.TextOf("playerPanel > score"), "1");
    player.Save("duel_late_clip_goal");
}

struct Tenant {
    // Counts itself in an integer owned elsewhere. ++count yields that same integer, so Count
    // refers to it and the destructor lowers the right number.
    explicit Tenant(int& count) : Count(++count) {}
    ~Tenant() { --Count; }
    int& Count;
};

// The match screen is a child of each kind of match scene, so a match left while its screen loads, whichever of the
// two resumes first, leaves no screen behind holding objects of the scene that has ended.
TEST(Scenes, AMatchLeftWhileItsScreenLoadsLeavesNoScreenBehind) {
    for (const std::string match : {"OfflineMatch", "NetworkedMatch", "EventMatch", "TutorialMatch"}) {
        for (const bool screenFirst : {true, false}) {
            Simulation simulation;
            int tenants = 0;
            std::vector<SceneDefinition> definitions;
            // Keeps the real names and parents but replaces each installer, so a loaded scene
            // holds just one tenant and the count tells how many scenes are alive.
            for (const SceneDefinition& scene : AllScenes())
                definitions.push_back(
                    {.Name = scene.Name, .Parents = scene.Parents, .Install = [](Container& c) { c.Bind<Tenant>(); }});
            Engine engine(simulation.Folder("profile"), 1, std::move(definitions));
            // Bound at the root, so that tenants in all scenes count in the same integer.
            engine.Root().BindInstance(tenants);
            SceneManager& scenes = engine.Scenes();
            // The match scenes build on these two, and their tenants are the two left at the end.
            for (const char* scene : {"Boot", "AuthorisedUser"}) simulation.Await(scenes.Load(scene));
            ASSERT_TRUE(simulation.Await(scenes.Load(match)));
            // First without a race: the screen loads over this kind of match and goes when it is
            // unloaded.
            EXPECT_TRUE(simulation.Await(scenes.Load("MatchUI"))) << "the screen loads over " << match;
            simulation.Await(scenes.Unload(match));
            EXPECT_FALSE(scenes.IsLoaded("MatchUI")) << "and ends with it";
            ASSERT_TRUE(simulation.Await(scenes.Load(match)));

            std::optional<Task<bool>> screen;
            // Load and Unload are both started before either is awaited, so they overlap. The flag
            // only swaps which one starts first.
            if (screenFirst) screen.emplace(scenes.Load("MatchUI"));
            const auto left = scenes.Unload(match);
            if (!screenFirst) screen.emplace(scenes.Load("MatchUI"));
            simulation.Await(left);
            // The outcome of this load is not checked, only that it finishes and leaves no screen
            // or tenant behind.
            simulation.Await(*screen);
            EXPECT_FALSE(scenes.IsLoaded("MatchUI")) << match << (screenFirst ? ", screen first" : ", left first");
            EXPECT_EQ(tenants, 2) << match << ": only the boot and the signed-in user remain";
        }
    }
}

TEST(Journey, BotDuelLeftHalfWay) {
    BotDuel game;
    Client& player = *game.Player;
    game.Duel->Start();
    // Leaves in the middle of a shot, when the duel still has work under way.
    game.Duel->WaitForState(RoundState::Shooting);
    player.Press("matchSettings");
    player.Save("duel_settings");
    player.PressBack();
    player.Press("leaveMatch");
    player.WaitForScene("Dashboard");
    EXPECT_FALSE(player.Get<ScreenSleep>().IsKeptAwake()) << "the screen may sleep again once the match is left";
    // Gives anything left over from the match time to appear: neither a screen nor fans may turn
    // up after leaving.
    game.Time.Run(30s);
    EXPECT_FALSE(player.Scenes().IsLoaded("MatchUI"));
    EXPECT_EQ(game.Balance(Currency::Fans), 0);

    // A second duel, called off during the search. The balance of 88 is the one left by the first,
    // so the search cost nothing.
    game.Duel->Start();
    player.Press("cancelSearch");
    player.WaitForScene("Dashboard");
    EXPECT_FALSE(player.Get<ScreenSleep>().IsKeptAwake()) << "nor once a search was called off";
    game.Time.Run(10s);
    EXPECT_EQ(game.Balance(Currency::Energy), 88) << "only the duel that began is paid for";
}

} // namespace
} // namespace qd
