/*
 * Plays clips from a ClipHost through a ClipPlayer under a simulated clock, and compares the
 * pictures with those a second decoder reads from the same bytes. The fixture records media events
 * from its construction on, so each test can check the whole sequence, including what must not be
 * reported. Opening is asynchronous: a test opens a clip, lets buffering end, then plays, seeks or
 * moves time.
 */
#include <QImage>
#include <gmock/gmock.h>

#include "platform/engine/video/clip_decoder.h"
#include "platform/engine/video/clip_player.h"
#include "support/clip_host.h"
#include "support/simulation.h"

namespace qd {
namespace {

using enum MediaEventType;
using testing::ElementsAre;

const std::string Waiting = "low/blue_waiting_0.mp4";
// With the clip's 4 s this makes 30 frames a second, about 33.3 ms each, and one simulation step
// moves the clip by one frame.
constexpr int WaitingFrames = 120;

class VideoClip : public testing::Test {
protected:
    // Subscribing before a clip is opened means that no early event is missed.
    VideoClip() {
        player.Events().Subscribe(simulation, [this](MediaEventType type) { events.push_back(type); });
    }

    // Returns once buffering is over, which a failed clip reaches too, so callers check the events
    // for the outcome. A failed ASSERT here leaves only this helper, not the test.
    void Open(const std::string& file) {
        player.Open(ClipHost::Address(file));
        EXPECT_TRUE(player.IsBuffering());
        ASSERT_TRUE(simulation.RunUntil([&] { return !player.IsBuffering(); }));
    }

    Simulation simulation;
    ClipHost host;
    // Follows the host it reads from, and so is destroyed before it.
    ClipPlayer player{host};
    std::vector<MediaEventType> events;
};

TEST_F(VideoClip, ShowsEveryFrameInOrderAndLoops) {
    const auto reference = OpenClip(ClipHost::Shipped(Waiting));
    ASSERT_EQ(reference->FrameCount(), WaitingFrames);
    Open(Waiting);
    EXPECT_EQ(player.Duration(), 4s);
    EXPECT_EQ(player.Frame().size(), QSize(216, 504));

    player.Play(true);
    // Ten frames more than the clip has, so that frame 120 must show picture 0 again.
    for (int frame = 0; frame < WaitingFrames + 10; ++frame, simulation.Step())
        ASSERT_EQ(player.Frame(), reference->Decode(frame % WaitingFrames)) << "frame " << frame;
    // Neighbouring pictures differ; if they were alike, the comparison above could not notice a
    // wrong order.
    EXPECT_NE(reference->Decode(10), reference->Decode(11));

    // 130 frames have passed and 7 s add 210, which makes 340; 340 % 120 = 100.
    simulation.Skip(7s);
    EXPECT_EQ(player.Frame(), reference->Decode(100)) << "catches up after a pause";
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started));
}

// Pass moves the clock without stepping the loop, so the picture changes only when CatchUp asks
// for the one that is due.
TEST_F(VideoClip, ThePictureDueWhenTheScreenDrawsShowsThoughTheLoopHasNotStepped) {
    const auto reference = OpenClip(ClipHost::Shipped(Waiting));
    Open(Waiting);
    int changes = 0;
    player.FrameChanged().Subscribe(simulation, [&] { ++changes; });
    player.Play(false);
    // 20 ms is still inside frame 0; the second 20 ms makes 40 ms, past the 33.3 ms where frame 1
    // begins.
    simulation.Pass(20ms);
    player.CatchUp();
    EXPECT_EQ(changes, 1) << "only the start";
    simulation.Pass(20ms);
    EXPECT_EQ(player.Frame(), reference->Decode(0)) << "nothing moves by itself";
    player.CatchUp();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(player.Frame(), reference->Decode(1));

    // Now 4.04 s in, beyond the end of a clip that does not loop, so the last picture, number 119,
    // stays.
    simulation.Pass(player.Duration());
    player.CatchUp();
    EXPECT_TRUE(player.IsFinished());
    EXPECT_EQ(player.Frame(), reference->Decode(WaitingFrames - 1));
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started, FinishedPlaying));
}

TEST_F(VideoClip, KeepsItsLastPictureAtTheEnd) {
    // Not waited for: the next Open overtakes this clip while it is loading, so just one
    // FirstFrameReady may arrive.
    player.Open(ClipHost::Address("low/red_goal_0.mp4"));
    Open(Waiting);
    player.Play(false);
    // 119 steps lead from picture 0 to picture 119, which still has its own time on screen; the
    // next step ends the clip.
    simulation.Step(WaitingFrames - 1);
    EXPECT_TRUE(player.IsPlaying());
    const QImage last = player.Frame();
    simulation.Step();
    EXPECT_TRUE(player.IsFinished());
    simulation.Run(1s);
    EXPECT_EQ(player.Frame(), last);
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started, FinishedPlaying)) << "the overtaken clip says nothing";
}

TEST_F(VideoClip, ASeekIsUnderWayUntilItReportsItsEnd) {
    Open(Waiting);
    EXPECT_FALSE(player.IsSeeking());
    player.Seek(1s, true);
    EXPECT_TRUE(player.IsSeeking()) << "not playing";
    // Reads the state from inside the event, to prove that the seek is already over when listeners
    // hear of it.
    std::vector<bool> seekingAtEvent;
    player.Events().Subscribe(simulation, [&](MediaEventType) { seekingAtEvent.push_back(player.IsSeeking()); });
    simulation.Step();
    EXPECT_FALSE(player.IsSeeking());
    EXPECT_THAT(seekingAtEvent, ElementsAre(false)) << "ended when it is reported";

    player.Play(true);
    // This seek is cut short by the Open below, so the events hold a single FinishedSeeking, the
    // one from the first seek.
    player.Seek(2s, false);
    EXPECT_TRUE(player.IsSeeking()) << "playing";
    player.Open(ClipHost::Address(Waiting));
    EXPECT_FALSE(player.IsSeeking()) << "another clip ends it";
    ASSERT_TRUE(simulation.RunUntil([&] { return !player.IsBuffering(); }));
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, FinishedSeeking, Started, FirstFrameReady));
}

TEST_F(VideoClip, RefusesWhatIsMissingOrBroken) {
    const std::string clip = ClipHost::Shipped(Waiting);
    // Replaced serves other bytes under a file name. Half a clip and a text playlist must both
    // count as broken media; the playlist's entry is not followed.
    host.Replaced = {{"cut.mp4", clip.substr(0, clip.size() / 2)}, {"list.mp4", "#EXTM3U\nfile:///etc/passwd\n"}};
    for (const char* file : {"missing.mp4", "cut.mp4", "list.mp4"}) {
        events.clear();
        Open(file);
        // Playing a clip that failed adds no event to the one Error.
        player.Play(true);
        EXPECT_THAT(events, ElementsAre(Error)) << file;
        EXPECT_TRUE(player.Frame().isNull());
    }
}

TEST_F(VideoClip, DamageHalfWayEndsInAnErrorAndNoBlankFrame) {
    std::string clip = ClipHost::Shipped(Waiting);
    // The start of the file stays intact, so the clip opens and plays before the decoder meets the
    // damage.
    clip.replace(clip.size() * 2 / 3, 4000, 4000, '\xff');
    host.Replaced[Waiting] = clip;
    Open(Waiting);
    player.Play(true);
    // The last good picture has to stay up after the error, so no frame in the whole run may be
    // null.
    for (int frame = 0; frame < WaitingFrames; ++frame, simulation.Step()) ASSERT_FALSE(player.Frame().isNull());
    EXPECT_THAT(events, ElementsAre(FirstFrameReady, Started, Error));
}

} // namespace
} // namespace qd
