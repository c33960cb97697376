/*
 * Plays the videos of a duel through the real playlist and media players and checks which clips
 * are queued, which files are requested from the host and when the shot's result is told. Keeper
 * cards lead to a document for each side, the round state, role, sector and result choose the
 * clips, and the player works through the queue. StartDuel has to come before the round states,
 * because nothing is queued until both documents are there.
 */
#include "match/hud/duel_hud_controllers.h"
#include "match/hud/shot_clip_model.h"
#include "match/navigation/game_navigation.h"
#include "match/session/duel_session_model.h"
#include "match/session/match_kind.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "match_view/video/keeper_clips.h"
#include "match_view/video_scene.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoDuel : public VideoScene {
protected:
    VideoDuel() {
        // A fixed low quality makes the requested paths predictable: with dynamic quality off they
        // begin with "low/".
        config.DefaultQuality = VideoQuality::Low;
        config.UseDynamicQuality = false;
        Install(scene);
        scene.BindInstance(session);
        scene.BindInstance(navigation);
        // Before the director, as on the match screen: the text hears of the shooting first.
        scene.Bind<ShotClipModel>();
        scene.Bind<ShotResultTextModel>();
        scene.Bind<DuelShotResultTextController>();
        InstallDuelVideos(scene);
        scene.Start();
    }

    // Both sides get the same first keeper, which is why the request lists below begin with the
    // same document twice, once for each side.
    void DealKeeper(PlayerDuelModel& side) {
        KeeperCardAttributes keeper;
        keeper.Id = cards.Keepers[0].CardId;
        side.Keeper.Set(keeper);
        // For the hype that the result text tells of
        side.Strikers.Set({StrikerCardAttributes{}});
    }

    // The keepers are dealt before the session counts as initialised, and two frames pass so that
    // the documents can arrive before the match begins. The round state is left to the test.
    void StartDuel(PlayerRole role) {
        DealKeeper(session.PlayerModel);
        DealKeeper(session.OpponentModel);
        session.PlayerModel.PlayerRole.Set(role);
        session.ShotResult.Set(ShotResultType::None);
        session.IsInitialized.Set(true);
        simulation.Step(2);
        session.MatchState.Set(MatchState::InProgress);
        navigation.CurrentPath.Set(GameNavigationPath::Match);
    }

    // Reduces each path to its file name without folder or extension, so the checks on the queue
    // don't depend on quality.
    std::vector<std::string> Queue() {
        std::vector<std::string> names;
        for (const MediaItem& item : scene.Resolve<VideoPlaylistModel>().CurrentQueue.Value())
            names.push_back(std::filesystem::path(item.MediaPath).stem());
        return names;
    }

    DuelSessionModel session;
    GameNavigationModel navigation;
    Container scene{"MatchUI"};
};

TEST_F(VideoDuel, APartPlaysThroughWithEachClipFetchedOnce) {
    StartDuel(PlayerRole::Striker);
    session.NextWaitingVideoIndex = 3;
    session.PlayerModel.SectorId.Set(6);
    const auto& player = scene.Resolve<CustomPlaylistMediaPlayer>();
    int stalledFrames = 0;
    // Adds 1 for each frame that ends while nothing plays, so a single gap between two clips makes
    // the final count differ from 0.
    simulation.FrameEnded.Subscribe(simulation, [&] { stalledFrames += !player.IsPlaying(); });

    using enum RoundState;
    for (const auto& [state, duration] : {std::pair{Anticipation, 2s},
                                          {Preparation, 10s},
                                          {Boosting, 2s},
                                          {ShotStats, 2s},
                                          {Shooting, 6s},
                                          {ShotReplay, 4s}}) {
        // The result is set before the state changes, so the shot's clip can be chosen as soon as
        // Shooting begins. A save in sector 6 by a red striker gives red_save_6 and its replay.
        if (state == Shooting) session.ShotResult.Set(ShotResultType::Save);
        session.RoundState.Set(state);
        simulation.Run(duration);
    }
    // The roles swap for the next part: as keeper, the player sees blue clips, so the last request
    // is a blue waiting clip.
    session.PlayerModel.PlayerRole.Set(PlayerRole::Keeper);
    session.WaitingVideoIndex = 3;
    session.RoundState.Set(Anticipation);
    simulation.Run(1s);

    EXPECT_EQ(stalledFrames, 0);
    EXPECT_THAT(host.Requested,
                ElementsAre("keeper_low.json", "keeper_low.json", "low/red_waiting_0.mp4", "low/red_save_6.mp4",
                            "low/red_save_6_replay.mp4", "low/blue_waiting_1.mp4"));
}

TEST_F(VideoDuel, TheWaitingLoopStaysThroughTheStatsAndTheShotFollowsThem) {
    StartDuel(PlayerRole::Keeper);
    session.OpponentModel.SectorId.Set(12);
    session.RoundState.Set(RoundState::Boosting);
    simulation.Run(1s);
    const auto& player = scene.Resolve<CustomPlaylistMediaPlayer>();
    session.RoundState.Set(RoundState::ShotStats);
    // Knowing the result is not enough to change the queue. The waiting loop stays until Shooting,
    // when the opponent's sector 12 and the goal give blue_goal_12 and its replay.
    session.ShotResult.Set(ShotResultType::Goal);
    EXPECT_THAT(Queue(), ElementsAre("blue_waiting_0")) << "though the shot is known";
    simulation.Run(2s);
    EXPECT_EQ(std::filesystem::path(player.CurrentPlayer().MediaPlayer->MediaPath()).stem(), "blue_waiting_0");

    session.RoundState.Set(RoundState::Shooting);
    EXPECT_THAT(Queue(), ElementsAre("blue_goal_12", "blue_goal_12_replay"));
    // The queue changes at once but the running player does not, so the test waits until the
    // shot's clip is the current one.
    EXPECT_TRUE(simulation.RunUntil([&] {
        return std::filesystem::path(player.CurrentPlayer().MediaPlayer->MediaPath()).stem() == "blue_goal_12";
    }));
    simulation.Run(1s);
    EXPECT_THAT(host.Requested, ElementsAre("keeper_low.json", "keeper_low.json", "low/blue_waiting_0.mp4",
                                            "low/blue_goal_12.mp4", "low/blue_goal_12_replay.mp4"));
}

TEST_F(VideoDuel, TheResultIsToldOnceTheShotsClipHasShownItThoughTheClipComesLate) {
    StartDuel(PlayerRole::Striker);
    session.PlayerModel.SectorId.Set(6);
    for (const RoundState state : {RoundState::Anticipation, RoundState::ShotStats}) {
        session.RoundState.Set(state);
        simulation.Run(2s);
    }
    const auto& text = scene.Resolve<ShotResultTextModel>();
    const IMediaPlayer& shown = *scene.Resolve<CustomPlaylistMediaPlayer>().CurrentPlayer().MediaPlayer;
    // Set only after the waiting loop has been fetched, so the delay hits the shot's clip and not
    // the loop that fills the time.
    host.Latency = 2.5s;
    session.ShotResult.Set(ShotResultType::Goal);
    session.RoundState.Set(RoundState::Shooting);

    simulation.Run(MatchConstants::ShotResultDelay + 0.1s);
    EXPECT_FALSE(text.Visible.Value()) << "the clip has only begun its run-up";
    // Stops as soon as the text shows, so the clip's time read below is the moment of the telling.
    // It must be at least 2 s into the shot, however late the clip arrived.
    ASSERT_TRUE(simulation.RunUntil([&] { return text.Visible.Value(); }));
    const IMediaPlayer& shot = *scene.Resolve<CustomPlaylistMediaPlayer>().CurrentPlayer().MediaPlayer;
    EXPECT_NE(&shot, &shown);
    EXPECT_EQ(std::filesystem::path(shot.MediaPath()).stem(), "red_goal_6");
    EXPECT_GE(shot.CurrentTime(), 2s) << "the clips show the result two seconds in";
}

TEST_F(VideoDuel, ABotsShotComesFromItsZoneOnceTheResultIsKnown) {
    StartDuel(PlayerRole::Keeper);
    session.PlayerModel.SectorId.Set(3);
    // The opponent has a selected zone but no sector here. Its position is built from id 12, so
    // the clip must be that of cell 12, and the player's own sector 3 must not appear since the
    // player is the keeper.
    session.OpponentModel.SelectedZone.Set(HexagonGridUtils::GetPositionFromId(12));
    session.RoundState.Set(RoundState::Shooting);
    EXPECT_THAT(Queue(), ElementsAre("blue_waiting_0"));
    session.ShotResult.Set(ShotResultType::Goal);
    EXPECT_THAT(Queue(), ElementsAre("blue_goal_12", "blue_goal_12_replay"));

    // With neither zone nor sector no replay can be chosen, and a red waiting clip is queued
    // instead, although the player's role is still Keeper.
    session.OpponentModel.SelectedZone.Set(std::nullopt);
    session.RoundState.Set(RoundState::ShotReplay);
    EXPECT_THAT(Queue(), ElementsAre("red_waiting_0")) << "no cell, no replay";

    // Once the match is finished a new round part no longer changes the queue. A running match
    // would have moved to a blue clip for this role.
    session.MatchState.Set(MatchState::Finished);
    session.RoundState.Set(RoundState::Anticipation);
    EXPECT_THAT(Queue(), ElementsAre("red_waiting_0"));
}

TEST_F(VideoDuel, NothingIsQueuedUntilBothSidesHaveADocument) {
    simulation.AllowError("Failed to download card videos");
    DealKeeper(session.PlayerModel);
    simulation.Step(2);
    EXPECT_THAT(host.Requested, ElementsAre("keeper_low.json"));

    // The replacement is tied to the low quality's file name. The download error it causes is the
    // one allowed above, and the queue stays empty even though the duel has started.
    host.Replaced["keeper_low.json"] = "";
    StartDuel(PlayerRole::Keeper);
    EXPECT_THAT(Queue(), IsEmpty());

    // Another quality makes the documents load again under another name, which is not replaced.
    // After that the next round state requests a clip as usual, now from "medium/".
    scene.Resolve<VideoModel>().PrefferedQuality.Set(VideoQuality::Medium);
    simulation.Step(2);
    session.RoundState.Set(RoundState::Anticipation);
    EXPECT_EQ(host.Requested.back(), "medium/blue_waiting_0.mp4");
}

} // namespace
} // namespace qd
