/*
 * Plays queues of short clips through the playlist player and checks what is on screen, what was
 * requested from the host and which events were raised. A queue goes into the model, the presenter
 * passes it to the player, and the player shows one clip while it buffers the following one in a
 * second player. When the clip on screen ends, or a jump asks for the buffered one, the two swap.
 * Simulated time and the host's latency decide whether the next clip is ready at that moment, and
 * most tests are built around that difference.
 */
#include <QImage>
#include <gmock/gmock.h>

#include "app/debug/debug_panel.h"
#include "match_view/video/custom_playlist_media_player.h"
#include "match_view/video/video_player_debug_text.h"
#include "match_view/video/video_playlist_model.h"
#include "match_view/video/video_playlist_presenter.h"
#include "match_view/video_scene.h"

namespace qd {
namespace {

using testing::ElementsAre;

const std::string Shot = "low/red_goal_3.mp4";
const std::string Replay = "low/red_goal_3_replay.mp4";
const std::string Waiting = "low/blue_waiting_0.mp4";

MediaItem Once(const std::string& file) {
    return {.MediaPath = ClipHost::Address(file)};
}
MediaItem Looping(const std::string& file) {
    return {.MediaPath = ClipHost::Address(file), .Loop = true};
}

class VideoPlaylist : public testing::Test {
protected:
    // The model is not given the player, so a queue reaches it through the presenter, which has to
    // be initialized before the first one.
    VideoPlaylist() { presenter.Initialize(); }

    // Looks at the player on screen alone, so a clip that is merely buffered in the other one does
    // not count.
    bool Plays(const std::string& file) const {
        const IMediaPlayer& current = *player.CurrentPlayer().MediaPlayer;
        return current.IsPlaying() && current.MediaPath() == ClipHost::Address(file);
    }

    // Waits until something plays, not until the head of the queue does, so a test that needs a
    // certain clip checks Plays as well. A failed assertion here leaves this helper but not the
    // calling test.
    void Start(const std::vector<QueuedVideo>& queue) {
        model.EnqueueVideosForState(queue);
        ASSERT_TRUE(simulation.RunUntil([&] { return player.IsPlaying(); }));
    }

    // The presenter is built from the player, the model and the clock, and the player from the
    // host, so they are declared in that order and the presenter is destroyed first.
    Simulation simulation;
    ClipHost host;
    CustomPlaylistMediaPlayer player{host};
    VideoPlaylistModel model;
    DeviceTime time;
    VideoPlaylistPresenter presenter{player, model, time};
};

TEST_F(VideoPlaylist, EveryFramePeriodBringsANewPictureAcrossSwapsAndLoops) {
    Start({Once(Shot), Once(Replay), Looping(Waiting)});
    QImage previous;
    // The counts fix the swaps to the frame: after 180 steps of the shot, the very next picture
    // must already belong to the replay.
    for (const auto& [file, frames] : {std::pair{Shot, 180}, {Replay, 120}, {Waiting, 250}}) {
        // The step is taken after the checks, so the first picture of a clip is checked without
        // another step after the swap.
        for (int frame = 0; frame < frames; ++frame, simulation.Step()) {
            const QImage picture = player.Frame();
            ASSERT_TRUE(Plays(file) && !picture.isNull()) << file << " frame " << frame;
            // The cache key tells two images apart without comparing pixels. A null image has the
            // key zero, so the first picture passes as new.
            ASSERT_NE(picture.cacheKey(), previous.cacheKey()) << file << " frame " << frame;
            previous = picture;
        }
    }
    // One request for each clip, so looping does not fetch the file again.
    EXPECT_THAT(host.Requested, ElementsAre(Shot, Replay, Waiting));
    EXPECT_EQ(simulation.CountMessages("FinishedPlaying-FirstFrameReady: swapping to"), 2)
        << "each clip ends with the next one's first frame already there";
}

TEST_F(VideoPlaylist, TheDebugTextShowsBothPlayersAndNamesAnUploadByItsIdentifier) {
    DebugPanel panel;
    panel.Enable();
    VideoPlayerDebugText debug(player, panel);
    debug.Initialize();
    // The items are set directly, without a queue or a jump, so nothing is loaded yet: both
    // players report no path while the playlist part already lists the two items.
    player.Playlist.Items = {
        {.MediaPath = "https://cdn.example/api/uploads/7f3a/hevc-no-alpha/index.m3u8?v=2", .SyncTag = "Anticipation"},
        {.MediaPath = "https://cdn.example/api/uploads/9c1d/hevc/index.m3u8", .SyncTag = "Shooting"}};
    debug.Tick();
    const DebugOptionPtr option = panel.Options().Items().front();
    ASSERT_EQ(option->Name, "Video state");
    // The index is given against the last index, so two items read 0/1. An upload is named by the
    // path segment after "uploads", here 7f3a.
    EXPECT_EQ(option->Read(),
              "[Video Players] Frame 1\n"
              "CurrentPlayer: [IsPlaying: false, IsSeeking: false, IsBuffering: false, WaitForFrameThenSwap: false, "
              "FirstFrameReady: false, AutoStart: true, MediaPath: n/a]\n"
              "NextPlayer: [IsPlaying: false, IsSeeking: false, IsBuffering: false, WaitForFrameThenSwap: false, "
              "FirstFrameReady: false, AutoStart: true, MediaPath: n/a]\n"
              "\n"
              "[Video Playlist]\n"
              "Current item index: 0/1\n"
              "Current item : 7f3a, sync tag: Anticipation\n"
              "Next item : 9c1d, sync tag: Shooting");

    // A seek shows until it is done.
    Start({Looping(Waiting)});
    player.CurrentPlayer().MediaPlayer->Seek(1s, false);
    // No step lies between the seek and the tick, which is what lets the text catch the seek while
    // it is pending.
    debug.Tick();
    EXPECT_THAT(option->Read(), testing::HasSubstr("CurrentPlayer: [IsPlaying: true, IsSeeking: true, IsBuffering"));
    simulation.Step();
    debug.Tick();
    EXPECT_THAT(option->Read(), testing::HasSubstr("CurrentPlayer: [IsPlaying: true, IsSeeking: false, IsBuffering"));
}

TEST_F(VideoPlaylist, ASwapThatWaitedForItsFirstFrameAdvancesThePlaylist) {
    host.Latency = 5s;
    Start({Once(Replay), Once(Shot), Looping(Waiting)});
    // The replay lasts about 4 s and the shot takes 5 s to arrive, so at 4.5 s there is nothing to
    // play. One second later the shot has arrived and must start without help, moving the index to
    // 1.
    simulation.Run(4.5s);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.Frame().isNull()) << "the last picture stays";

    simulation.Run(1s);
    EXPECT_TRUE(Plays(Shot));
    EXPECT_EQ(player.PlaylistIndex, 1);
    simulation.Run(6s);
    EXPECT_TRUE(Plays(Waiting));
    EXPECT_THAT(host.Requested, ElementsAre(Replay, Shot, Waiting));
}

TEST_F(VideoPlaylist, AJumpStopsTheClipOnScreenUntilTheNewOneHasItsFirstPicture) {
    host.Latency = 1s;
    Start({Looping(Waiting)});
    simulation.Run(0.5s);
    // With a latency of 1 s the shot cannot be there after the next half second. Until it is, the
    // stopped clip must keep its picture, hence the comparison with the one taken right after the
    // jump.
    model.EnqueueVideosForState({Once(Shot), Once(Replay)});
    const QImage before = player.Frame();
    simulation.Run(0.5s);
    EXPECT_FALSE(player.CurrentPlayer().MediaPlayer->IsPlaying());
    EXPECT_EQ(player.Frame().cacheKey(), before.cacheKey()) << "its last picture stays";
    EXPECT_TRUE(simulation.RunUntil([&] { return Plays(Shot); }));
    EXPECT_EQ(player.PlaylistIndex, 0);

    // A clip that ends before the one jumped to can show leaves the playlist where the jump put it.
    Start({Once(Replay)});
    host.Latency = 3s;
    simulation.Run(3s);
    // The replay is near its end and the new clip needs 3 s. The queue has a second item so that a
    // wrong advance would show up as index 1.
    model.EnqueueVideosForState({Looping(Waiting), Once(Shot)});
    simulation.Run(2s);
    EXPECT_EQ(player.PlaylistIndex, 0);
    EXPECT_FALSE(player.Frame().isNull()) << "the last picture stays";
    EXPECT_TRUE(simulation.RunUntil([&] { return Plays(Waiting); }));
    EXPECT_EQ(player.PlaylistIndex, 0);
}

TEST_F(VideoPlaylist, AJumpToTheClipBufferedOutOfSightSwapsAtOnceFromItsStart) {
    Start({Once(Replay), Once(Shot)});
    simulation.Run(1s);
    ASSERT_TRUE(player.NextPlayer().MediaPlayer->IsReady()) << "the shot is buffered";
    // Everything up to the next run happens in the same instant: the jump itself must swap the
    // players, and the buffered clip must still stand at zero.
    EXPECT_TRUE(player.JumpToItem(1));
    EXPECT_TRUE(Plays(Shot)) << "without waiting a frame";
    EXPECT_EQ(player.CurrentPlayer().MediaPlayer->CurrentTime(), Seconds::zero());
    EXPECT_EQ(simulation.CountMessages("buffering miss"), 0);
}

TEST_F(VideoPlaylist, StepsAndJumpsOutsideThePlaylistDoNothing) {
    Start({Once(Replay), Once(Shot), Looping(Waiting)});
    std::vector<MediaEventType> own;
    // Events without a sender come from the playlist itself and those of a clip carry its player,
    // so this keeps the playlist's own.
    player.Events.Subscribe(simulation, [&](const PlaybackEvent& event) {
        if (!event.Sender) own.push_back(event.Kind);
    });
    struct Case {
        int Index;
        bool CanJump;
    };
    // Three items make 0 to 2 valid, and the current index counts as a possible target too.
    for (const auto [index, canJump] : {Case{-1, false}, Case{0, true}, Case{2, true}, Case{3, false}})
        EXPECT_EQ(player.CanJumpToItem(index), canJump) << index;

    EXPECT_FALSE(player.PrevItem()) << "at the first item";
    EXPECT_FALSE(player.JumpToItem(3));
    EXPECT_EQ(player.PlaylistIndex, 0);
    EXPECT_TRUE(own.empty());

    EXPECT_TRUE(player.JumpToItem(2));
    ASSERT_TRUE(simulation.RunUntil([&] { return Plays(Waiting); }));
    // The index moves during the call, before the clip it points to has to be on screen.
    EXPECT_TRUE(player.PrevItem());
    EXPECT_EQ(player.PlaylistIndex, 1);
    ASSERT_TRUE(player.JumpToItem(2));
    ASSERT_TRUE(simulation.RunUntil([&] { return Plays(Waiting); }));
    // The earlier jumps raised events of their own. Cleared here, the list holds just what
    // NextItem raises: it returns false and keeps index 2, yet still reports the end of the
    // playlist.
    own.clear();
    EXPECT_FALSE(player.NextItem()) << "at the last item";
    EXPECT_EQ(player.PlaylistIndex, 2);
    EXPECT_THAT(own, ElementsAre(MediaEventType::PlaylistFinished));
}

TEST_F(VideoPlaylist, OnlyTheFirstPicturesAndSeeksOfTheClipOutOfSightAreRaised) {
    std::vector<std::pair<const IMediaPlayer*, MediaEventType>> raised;
    player.Events.Subscribe(simulation,
                            [&](const PlaybackEvent& event) { raised.emplace_back(event.Sender, event.Kind); });
    Start({Once(Replay), Once(Shot)});
    // Both addresses are taken before the swap, after which the current player is the shot's. They
    // serve only to tell the senders apart.
    const IMediaPlayer* replay = player.CurrentPlayer().MediaPlayer.get();
    const IMediaPlayer* shot = player.NextPlayer().MediaPlayer.get();
    ASSERT_TRUE(simulation.RunUntil([&] { return Plays(Shot); }));
    using Raised = std::pair<const IMediaPlayer*, MediaEventType>;
    // In order: the queue selects its first item, the replay has its first picture, the shot gets
    // its own while buffering, the replay ends, and the swap selects the second item.
    EXPECT_THAT(raised, ElementsAre(Raised{nullptr, MediaEventType::PlaylistItemChanged},
                                    Raised{replay, MediaEventType::FirstFrameReady},
                                    Raised{shot, MediaEventType::FirstFrameReady},
                                    Raised{replay, MediaEventType::FinishedPlaying},
                                    Raised{nullptr, MediaEventType::PlaylistItemChanged}))
        << "a clip starts while it is still out of sight, so its start is not raised";
}

TEST_F(VideoPlaylist, TheVolumeAndMuteGoToTheClipOnScreenAndToEveryClipOpened) {
    Start({Once(Replay), Once(Shot)});
    player.SetAudioVolume(0.25F);
    player.SetAudioMuted(true);
    EXPECT_EQ(player.AudioVolume(), 0.25F);
    EXPECT_TRUE(player.AudioMuted());
    const IMediaPlayer& replay = *player.CurrentPlayer().MediaPlayer;
    EXPECT_EQ(replay.AudioVolume(), 0.25F);
    EXPECT_TRUE(replay.AudioMuted());

    // The flag changes while the replay is still on screen, so the shot must take up the new value
    // when it is shown, along with the volume set earlier.
    player.SetAudioMuted(false);
    ASSERT_TRUE(simulation.RunUntil([&] { return Plays(Shot); }));
    const IMediaPlayer& shot = *player.CurrentPlayer().MediaPlayer;
    EXPECT_EQ(shot.AudioVolume(), 0.25F);
    EXPECT_FALSE(shot.AudioMuted()) << "muted while it buffered out of sight, and given the playlist's flag when shown";
}

TEST_F(VideoPlaylist, TheScreenCatchingUpWithTheEndOfAClipShowsTheNextOneAtOnce) {
    Start({Once(Replay), Once(Shot)});
    simulation.Run(3.9s);
    ASSERT_TRUE(Plays(Replay));
    ASSERT_TRUE(player.NextPlayer().MediaPlayer->IsReady()) << "the shot is buffered";
    // 3.9 s and 0.2 s together pass the replay's end at about 4 s. The one call to CatchUp has to
    // make the swap, and the shot starts from zero and not from the time overrun.
    simulation.Pass(0.2s);
    player.CatchUp();
    EXPECT_TRUE(Plays(Shot));
    EXPECT_EQ(player.PlaylistIndex, 1);
    EXPECT_EQ(player.CurrentPlayer().MediaPlayer->CurrentTime(), Seconds::zero());
}

TEST_F(VideoPlaylist, OnlyTheFirstQueueStartsTheClipOnScreen) {
    // A clip put on screen before any queue, as the component catalogue does.
    player.Playlist.Items = {Once(Replay)};
    ASSERT_TRUE(player.JumpToItem(0));
    ASSERT_TRUE(simulation.RunUntil([&] { return Plays(Replay); }));
    host.Latency = 1s;
    // The shot needs a second to arrive, so what plays right after this call is still the old
    // clip. That makes the difference between the first queue and a later one visible.
    model.EnqueueVideosForState({Once(Shot)});
    EXPECT_TRUE(Plays(Replay)) << "the first queue starts playback again after its jump stopped it";
    ASSERT_TRUE(simulation.RunUntil([&] { return Plays(Shot); }));

    model.EnqueueVideosForState({Looping(Waiting)});
    EXPECT_FALSE(player.CurrentPlayer().MediaPlayer->IsPlaying()) << "a later queue leaves it stopped";
    EXPECT_TRUE(simulation.RunUntil([&] { return Plays(Waiting); }));
}

TEST_F(VideoPlaylist, ANewQueueKeepsWhatIsOnScreenAndUsesWhatIsBuffered) {
    Start({Once(Shot)});
    simulation.Run(2s);
    // The new queue begins with the clip already on screen, which must run on: 2 s before and 1 s
    // after make 3 s, where a restart would give 1 s.
    model.EnqueueVideosForState({Once(Shot), Once(Replay)});
    simulation.Run(1s);
    EXPECT_NEAR(player.CurrentPlayer().MediaPlayer->CurrentTime().count(), 3, 0.01);

    // The replay was buffered as the second item of the previous queue, so it is swapped in within
    // the call and not requested again.
    model.EnqueueVideosForState({Once(Replay)});
    EXPECT_TRUE(Plays(Replay)) << "without waiting a frame";
    EXPECT_THAT(host.Requested, ElementsAre(Shot, Replay));
    EXPECT_EQ(simulation.CountMessages("buffering miss"), 0);

    // This clip is neither on screen nor buffered, so it counts as a miss and the old picture has
    // to bridge the wait.
    model.EnqueueVideosForState({Looping(Waiting)});
    EXPECT_EQ(simulation.CountMessages("buffering miss"), 1);
    EXPECT_FALSE(player.Frame().isNull());
    EXPECT_TRUE(simulation.RunUntil([&] { return Plays(Waiting); }));
}

TEST_F(VideoPlaylist, AnItemWithoutAutoPlayWaitsForAJump) {
    MediaItem manual = Once(Shot);
    manual.AutoPlay = false;
    Start({Once(Replay), manual});
    // The replay is over after about 4 s, but the next item may not start by itself, so the index
    // stays at 0 and the player still reports that it is playing.
    simulation.Run(5s);
    EXPECT_EQ(player.PlaylistIndex, 0);
    EXPECT_TRUE(player.IsPlaying()) << "a held last picture is no stall";

    EXPECT_FALSE(player.JumpToItem(2));
    // The shot was buffered in the meantime although it does not start on its own, so the jump
    // shows it at once. It is the last item, so there is no next one.
    EXPECT_TRUE(player.JumpToItem(1));
    EXPECT_TRUE(Plays(Shot));
    EXPECT_FALSE(player.NextItem());
}

TEST_F(VideoPlaylist, AVideoDueAtAMomentIsSeekedThereTwiceAtMost) {
    // The expected position is the offset plus the time since the moment. It is worked out anew at
    // each check because the clock moves on: 2 s plus 1 s gives 3 s at the start.
    const auto shown = [&] { return player.CurrentPlayer().MediaPlayer->CurrentTime().count(); };
    const auto sinceDue = [&](DateTime moment) { return Seconds(Time::UtcNow() - moment).count(); };

    // It was to show 2 s a second ago: once it has its first frame, a fast seek takes it near 3 s, and one frame
    // later an exact seek to where it is due then, plus the frame that the first seek took.
    const DateTime moment = Time::UtcNow() - 1s;
    Start({VideoPlaylistItemModel(Once(Shot), 2, moment)});
    // The fast seek may miss by up to a frame, while the exact one below must land within 2 ms.
    EXPECT_NEAR(shown(), sinceDue(moment) + 2, 1.0 / 30);
    ASSERT_EQ(simulation.CountMessages("Correcting video time, attempt 1"), 1);
    simulation.Step();
    EXPECT_EQ(simulation.CountMessages("Correcting video time, attempt 2"), 1);
    EXPECT_NEAR(shown(), sinceDue(moment) + 2 + 1.0 / 30, 0.002);
    EXPECT_TRUE(Plays(Shot));

    // A third seek of the same video is not corrected again.
    player.CurrentPlayer().MediaPlayer->Seek(0s, false);
    simulation.Step();
    EXPECT_LT(shown(), 0.1);
    EXPECT_EQ(simulation.CountMessages("Correcting video time"), 2);

    // Nor is one whose offset is within a hundredth of a second, nor one that has no moment to keep to.
    Start({VideoPlaylistItemModel(Once(Replay), 0.01F, moment), Looping(Waiting)});
    simulation.Run(1s);
    EXPECT_EQ(simulation.CountMessages("Correcting video time"), 2);
    EXPECT_NEAR(shown(), 1, 0.05);
    // Without a moment the offset of 2 is not applied either: half a second in, the clip is at 0.5
    // s.
    Start({VideoPlaylistItemModel(Once(Shot), 2), Looping(Waiting)});
    simulation.Run(0.5s);
    EXPECT_EQ(simulation.CountMessages("Correcting video time"), 2);
    EXPECT_NEAR(shown(), 0.5, 0.05);
}

TEST_F(VideoPlaylist, ABrokenClipStallsOnlyUntilTheNextQueue) {
    // The host serves this text in place of the shot's file, so the request is answered but gives
    // no picture.
    host.Replaced[Shot] = "no video";
    Start({Once(Replay), Once(Shot)});
    // Six seconds take the test past the replay's end, when the shot is due. It is requested once
    // for buffering and once more at that point, and the player then stays stopped.
    simulation.Run(6s);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(host.Requested, ElementsAre(Replay, Shot, Shot)) << "tried again when due, and then no more";

    // A fresh queue must get playback going again from the stalled state.
    Start({Looping(Waiting)});
    EXPECT_TRUE(Plays(Waiting));
}

} // namespace
} // namespace qd
