/*
 * Checks the clips of a shot from the document that lists them to the picture on the screen. One
 * group of tests fetches the documents, picks clips for each cell and result, and decodes a frame
 * to find the ball. Another runs the event director, which watches the session's states and fills
 * the playlist's queue. The last loads a scene with the video view and checks its still, its
 * moving window and its fit to the goal. The host's latency and documents can be changed by a
 * test, and time is simulated.
 */
#include <QQuickItem>
#include <QQuickWindow>

#include "match/event/event_session_model.h"
#include "match/navigation/game_navigation.h"
#include "match_view/video/card_videos_loader.h"
#include "match_view/video/event_video_director.h"
#include "match_view/video/goal_mouth.h"
#include "match_view/video/keeper_clips.h"
#include "match_view/video/video_playlist_model.h"
#include "match_view/video_scene.h"
#include "platform/engine/engine.h"
#include "platform/engine/video/clip_decoder.h"
#include "platform/runtime/assets.h"
#include "support/screen.h"

namespace qd {
namespace {

// The frame of a shot clip at which the ball has to lie in its cell, for goals and saves alike.
constexpr int OutcomeFrame = 60;

/// How much of a ball-sized patch around a point of the canvas is as white as the ball.
double Whiteness(const QImage& picture, QPointF point) {
    // Points are given on a canvas 375 units wide. In a picture 750 pixels wide the scale is 2, so
    // the point (100, 50) is looked up around pixel (200, 100).
    const double scale = picture.width() / 375.0;
    int white = 0;
    int all = 0;
    // Steps of 0.5 from -5 to 5 make 21 by 21, or 441 samples. The tests ask for more than 0.35,
    // which takes at least 155 white ones.
    for (double y = -5; y <= 5; y += 0.5) {
        for (double x = -5; x <= 5; x += 0.5, ++all) {
            const QColor color = picture.pixelColor(((point + QPointF(x, y)) * scale).toPoint());
            // The darkest channel decides, so a bright but coloured pixel does not count as white.
            white += std::min({color.red(), color.green(), color.blue()}) > 150;
        }
    }
    return static_cast<double>(white) / all;
}

class VideoMatch : public VideoScene {
protected:
    // The bindings have to be in place before the container starts. Derived fixtures can resolve
    // from it in their member initializers, since this constructor has finished by then.
    VideoMatch() {
        Install(scene);
        scene.Start();
    }

    std::expected<CardVideosPtr, CardVideosProblem> Fetch(VideoQuality quality) {
        return simulation.Await(scene.Resolve<CardVideosLoader>().FetchVideoConfig(cards.Keepers[0].CardId, quality));
    }

    Container scene{"MatchUI"};
};

TEST_F(VideoMatch, EveryQualityHasAClipForEveryCellResultAndColour) {
    for (const VideoQuality quality : {VideoQuality::Low, VideoQuality::Medium, VideoQuality::High}) {
        // A fresh model for each quality holds that quality alone, so a clip cannot be borrowed
        // from another one.
        VideoModel videos;
        videos.PlayerVideos.Add(quality, Fetch(quality).value());
        videos.OpponentVideos = videos.PlayerVideos;
        // A set, because several requests may give the same clip and the count below is of
        // different addresses.
        std::set<std::string> addresses;
        for (const bool playerKeeps : {false, true}) {
            const KeeperClips clips(videos, playerKeeps);
            for (const int index : {0, 1}) addresses.insert(clips.Waiting(index, {}).value().MediaPath);
            for (int cell = 0; cell < HexagonGridUtils::CellCount; ++cell) {
                for (const auto result : {ShotResultType::Goal, ShotResultType::Save, ShotResultType::Miss}) {
                    addresses.insert(clips.Shot({cell, result, cell}).value().MediaPath);
                    addresses.insert(clips.Replay({cell, result, cell}, {}).value().MediaPath);
                }
            }
        }
        // Two values of playerKeeps, each with 2 waiting loops and, for both shot and replay, 17
        // goals, 17 saves and 7 misses: 2 * (2 + 2 * 41) = 168. Misses have fewer clips than there
        // are cells, so cells share them.
        EXPECT_EQ(addresses.size(), 2 * (2 + 2 * (17 + 17 + 7)));
        // The origin and the slash after it are cut off, which leaves the path under which the
        // clip is stored as an asset.
        for (const std::string& address : addresses)
            EXPECT_TRUE(Assets::Find(address.substr(std::strlen(ClipHost::Origin) + 1))) << address;
    }
}

TEST_F(VideoMatch, TheBallIsInTheChosenCellAtTheOutcome) {
    VideoModel videos;
    // Only the opponent's videos are filled: with playerKeeps false the clips are taken from
    // there.
    videos.OpponentVideos.Add(VideoQuality::Medium, Fetch(VideoQuality::Medium).value());
    const QRectF mouth(GoalMouth::Left, GoalMouth::Top(GoalMouth::PictureHeight), GoalMouth::Width, GoalMouth::Height);
    // Targets are held this far inside the mouth. A cell with u = 0 would aim at the left edge
    // itself; clamped, it aims 21 units to the right of it.
    const QRectF inside = mouth.adjusted(21, 14, -21, -13);
    for (int cell = 0; cell < HexagonGridUtils::CellCount; ++cell) {
        const auto [u, v] = HexagonGridUtils::GetPositionCoordinates(cell);
        const QPointF target(std::clamp(mouth.left() + u * mouth.width(), inside.left(), inside.right()),
                             std::clamp(mouth.top() + v * mouth.height() / 1.0392, inside.top(), inside.bottom()));
        for (const auto result : {ShotResultType::Goal, ShotResultType::Save}) {
            const std::string address = KeeperClips(videos, false).Shot({cell, result, 7}).value().MediaPath;
            // The clip is fetched through the host and really decoded, so this checks the pictures
            // themselves and not only their addresses.
            const auto clip = OpenClip(simulation.Await(host.Send({address})).Response);
            EXPECT_GT(Whiteness(clip->Decode(OutcomeFrame), target), 0.35) << address;
        }
    }
}

TEST_F(VideoMatch, AnUnusableDocumentIsAnErrorAndNoVideos) {
    simulation.AllowError("Failed to download card videos");
    simulation.AllowError("cannot be read");
    using enum CardVideosProblem;
    // Only the first entry names its type; the braces after it take theirs from that one, so
    // whichever entry stands first has to spell it out. The last two documents are valid JSON: one
    // has a number where the shots belong, the other points at a local file.
    for (const auto& [document, problem] :
         {std::pair{"", NotDownloaded},
          {"<html>", Unreadable},
          {R"({"shots": 3})", Unreadable},
          {R"({"waiting_videos": [{"waiting_video_urls": {"RED": "file:///etc/passwd"}}]})", Unreadable}}) {
        host.Replaced["keeper_low.json"] = document;
        EXPECT_EQ(Fetch(VideoQuality::Low), std::unexpected(problem)) << document;
    }
    // One message for the empty document and three for the unreadable ones: each failure is
    // reported once and under its own kind.
    EXPECT_EQ(simulation.CountMessages("Failed to download card videos"), 1);
    EXPECT_EQ(simulation.CountMessages("cannot be read"), 3);
}

TEST_F(VideoMatch, AnEventPlaysOnWithoutClipsItCouldNotDownloadButNotWithAnUnreadableDocument) {
    simulation.AllowError("Failed to download card videos");
    simulation.AllowError("cannot be read");
    // Each call builds its own playlist, session and director, so the flag it returns cannot be
    // left over from the call before. The director comes last because it keeps to the models
    // declared ahead of it.
    const auto fetchedAfter = [&](const std::string& document) {
        host.Replaced["keeper_high.json"] = document;
        VideoPlaylistModel playlist;
        EventSessionModel session;
        GameNavigationModel navigation;
        VideoModel videos;
        EventVideoDirector director(playlist, scene.Resolve<CardVideosLoader>(), session, navigation, videos);
        // The director is started before the session changes, and the keeper is set before
        // IsInitialized, so the host's card is known when the session reports ready.
        director.Initialize();
        KeeperCardAttributes keeper;
        keeper.Id = cards.Keepers[0].CardId;
        session.HostPlayerModel.Keeper.Set(keeper);
        session.IsInitialized.Set(true);
        simulation.Run(1s);
        return playlist.MatchVideosFetched.Value();
    };
    // Fetched here means that the match need not wait any longer, not that there are clips.
    EXPECT_TRUE(fetchedAfter("")) << "not downloaded: the event goes on without the host's clips";
    EXPECT_FALSE(fetchedAfter("<html>"));
    EXPECT_EQ(simulation.CountMessages("Failed to download card videos"), 1) << "the document came, unreadable";
}

/// An event's director on the match page, over a session of its own.
class VideoEvent : public VideoMatch {
protected:
    /// Starts the director, and the match in that round state with the host's clips fetched.
    void Enter(RoundState state) {
        director.Initialize();
        navigation.CurrentPath.Set(GameNavigationPath::Match);
        session.MatchState.Set(MatchState::InProgress);
        // The state is set before the clips are fetched, so their arrival finds the match already
        // in it.
        session.RoundState.Set(state);
        KeeperCardAttributes keeper;
        keeper.Id = cards.Keepers[0].CardId;
        session.HostPlayerModel.Keeper.Set(keeper);
        session.IsInitialized.Set(true);
        simulation.Run(1s);
        ASSERT_TRUE(playlist.MatchVideosFetched.Value());
    }

    VideoPlaylistModel playlist;
    EventSessionModel session;
    GameNavigationModel navigation;
    VideoModel videos;
    EventVideoDirector director{playlist, scene.Resolve<CardVideosLoader>(), session, navigation, videos};
};

TEST_F(VideoEvent, AnEventQueuesItsWaitingLoopOnlyInTheStatesBeforeTheShot) {
    int queues = 0;
    // A new subscriber is first given the current queue; Skip(1) drops that one, so only later
    // changes count.
    playlist.CurrentQueue.Skip(1).Subscribe(simulation, [&] { ++queues; });
    Enter(RoundState::Anticipation);
    EXPECT_EQ(queues, 0) << "the clips having arrived is no change of state";

    for (const auto& [state, queued] : {std::pair{RoundState::Preparation, true},
                                        {RoundState::Failed, false},
                                        {RoundState::WaitingForStart, false},
                                        {RoundState::Boosting, true},
                                        {RoundState::ShotStats, false},
                                        {RoundState::Starting, true}}) {
        // Each state is judged by the difference it makes. Preparation, Boosting and Starting add
        // one queue apiece, which gives the 3 checked at the end.
        const int before = queues;
        session.RoundState.Set(state);
        EXPECT_EQ(queues - before, queued ? 1 : 0) << ToString(state);
    }
    session.MatchState.Set(MatchState::Finished);
    session.RoundState.Set(RoundState::Anticipation);
    // The queue left by Starting is still in place, and its waiting loop carries the tag Shooting
    // as the shots do.
    EXPECT_EQ(playlist.CurrentQueue.Value().front().SyncTag, "Shooting");
    EXPECT_EQ(queues, 3) << "a finished match queues nothing";
}

TEST_F(VideoEvent, AnEventQueuesItsShotOnceTheResultIsKnownAtTheCellChosenBefore) {
    std::vector<std::vector<VideoFormat>> queues;
    playlist.CurrentQueue.Skip(1).Subscribe(simulation, [&](const auto& queue) {
        queues.emplace_back();
        for (const VideoPlaylistItemModel& item : queue) queues.back().push_back(item.Format);
    });
    Enter(RoundState::Anticipation);
    using enum VideoFormat;
    // The queues are listed in the order they are set, each as the formats of its items. Without a
    // chosen cell there is a single queue with one wide clip.
    struct Case {
        std::optional<int> Cell;
        bool ResultAfterTheReplayBegins;
        std::vector<std::vector<VideoFormat>> Queues;
    };
    for (const auto& [cell, late, expected] :
         {Case{3, false, {{Portrait, Portrait, Wide}, {Portrait, Wide}}},
          // Each state's wait queues what that state shows, whenever the result comes.
          Case{3, true, {{Portrait, Portrait, Wide}, {Portrait, Wide}}}, Case{std::nullopt, false, {{Wide}}}}) {
        // The result of the case before is taken back first, or the new shot would begin with its
        // result already known.
        session.PlayerModel.ShotResult.Set(std::nullopt);
        session.PlayerModel.SectorId.Set(cell);
        session.RoundState.Set(RoundState::Shooting);
        // Cleared after the state is set, so that only what the result and the replay queue is
        // compared.
        queues.clear();
        if (!late) session.PlayerModel.ShotResult.Set(ShotResultType::Goal);
        session.RoundState.Set(RoundState::ShotReplay);
        if (late) session.PlayerModel.ShotResult.Set(ShotResultType::Goal);
        // The two values are printed side by side: 31 is cell 3 with a late result.
        EXPECT_EQ(queues, expected) << cell.value_or(-1) << late;
        EXPECT_TRUE(std::ranges::all_of(playlist.CurrentQueue.Value(),
                                        [](const auto& item) { return item.SyncTag == "Shooting"; }));
    }
}

// Latency is turned into quality one shot at a time. Each call plays a clip not played before,
// numbers 0 to 6, so a start cannot profit from an earlier download.
TEST_F(VideoMatch, TheQualityFollowsHowLongAShotTakesToStart) {
    int cell = 0;
    const auto qualityAfter = [&](Seconds latency, RoundState phase = RoundState::Shooting) {
        host.Latency = latency;
        const std::string address = ClipHost::Address(fmt::format("low/red_goal_{}.mp4", cell++));
        scene.Resolve<VideoPlaylistModel>().EnqueueVideosForState(
            {VideoToPlaylistItemModel(address, false, phase, {})});
        // The extra 0.2 s gives the clip time to start after the host has answered.
        simulation.Run(latency + 0.2s);
        return scene.Resolve<VideoModel>().PrefferedQuality.Value();
    };
    // Of the seven calls six are shots, and these are their six events. The general expectation
    // has to come first: the mock tries the newest match first, so 1500 and 1034 go to their own
    // expectations and the other four fall to this one.
    EXPECT_CALL(analytics, SendVideoStartedEvent("Shooting", testing::_)).Times(4);
    EXPECT_CALL(analytics, SendVideoStartedEvent("Shooting", 1500));
    // A start in the frame after the threshold's, 1033.3 ms, is over it, and is sent rounded up.
    EXPECT_CALL(analytics, SendVideoStartedEvent("Shooting", 1034));

    EXPECT_EQ(qualityAfter(1s), VideoQuality::High);
    EXPECT_EQ(qualityAfter(3.5s, RoundState::ShotReplay), VideoQuality::High) << "only shots are timed";
    EXPECT_EQ(qualityAfter(1.01s), VideoQuality::Medium);
    EXPECT_EQ(qualityAfter(1.5s), VideoQuality::Medium);
    // The thresholds are read anew for each shot, so the change works without building the scene
    // again. 3500 ms is over all three and gives Low.
    config.QualityThresholds = {1000, 2000, 3000};
    EXPECT_EQ(qualityAfter(3.5s), VideoQuality::Low);
    // One quick start brings the quality straight back to High, with no steps between.
    EXPECT_EQ(qualityAfter(0s), VideoQuality::High);
    config.UseDynamicQuality = false;
    EXPECT_EQ(qualityAfter(3.5s), VideoQuality::High);
}

class VideoView : public VideoScene {
protected:
    VideoView() {
        // The panel is enabled before the scene loads; a test below reads the playlist's state
        // from its options.
        debugPanel.Enable();
        simulation.Await(engine.Scenes().Load("MatchUI"));
    }

    void Play(const std::string& file, VideoFormat format) {
        // Wide clips loop and portrait ones play once.
        const bool loop = format == VideoFormat::Wide;
        scene->Resolve<VideoPlaylistModel>().EnqueueVideosForState(
            {VideoToPlaylistItemModel(ClipHost::Address(file), loop, {}, format)});
    }

    // Empty until the scene's Install runs during Load, which stores the container's address here.
    // Play may therefore be called only after the constructor's Load.
    Container* scene = nullptr;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "MatchUI",
                    .Install = [this](Container& objects) { Install(*(scene = &objects)); },
                    .View = TestView("match_view/VideoSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(VideoView, TheStillStandsInOnlyForALongStall) {
    EXPECT_TRUE(screen.Shows("videoFallback"));
    EXPECT_FALSE(screen.Shows("video"));
    screen.Save("video_fallback");

    Play("high/red_waiting_0.mp4", VideoFormat::Wide);
    screen.WaitUntilGone("videoFallback", 0.3s);
    EXPECT_THAT(debugPanel.Options().Items().at(0)->Read(),
                testing::HasSubstr("Current item : /clips/high/red_waiting_0.mp4"));

    // The next clip takes 0.9 s to come, just under the second after which the still steps in, so
    // it must not appear in the 2 s watched.
    host.Latency = 0.9s;
    Play("high/blue_waiting_0.mp4", VideoFormat::Wide);
    EXPECT_FALSE(simulation.RunUntil([&] { return screen.Shows("videoFallback"); }, 2s));

    // A jump to a clip that cannot be opened stops the loop, and the still stands in a second later.
    Play("missing.mp4", VideoFormat::Portrait);
    // The latency is still 0.9 s; with the second before the still that makes about 1.9 s, which
    // 2.5 s leaves room for.
    screen.WaitUntilGone("video", 2.5s);
    EXPECT_TRUE(screen.Shows("videoFallback"));
}

TEST_F(VideoView, TheWindowFollowsTheColumnAimedAtAndGoesBackToTheMiddle) {
    Play("high/red_waiting_1.mp4", VideoFormat::Wide);
    const QQuickItem& window = screen.WaitFor("peekWindow");
    const auto left = [&] { return screen.RectOf(window).left(); };
    // The window's left edge moves between 0 and this. Column 0 puts it at 0 and column 5 at 5/6
    // of the way, so the middle corresponds to column 3.
    const qreal travel = window.parentItem()->width() - window.width();
    EXPECT_NEAR(left(), travel / 2, 0.5);
    grid.StrikerPosition.Set(GridPosition{5, 1.5F});
    screen.Save("video_aiming", 1.2s);
    EXPECT_NEAR(left(), travel * 5 / 6, 0.5);
    grid.StrikerPosition.Set(GridPosition{0, 1});
    simulation.Run(1.1s);
    EXPECT_NEAR(left(), 0, 0.5) << "the first column at the left edge";

    // The portrait clip is playing when the aim is taken back, so the return to the middle is
    // checked during a shot.
    Play("high/red_save_9.mp4", VideoFormat::Portrait);
    grid.StrikerPosition.Set(std::nullopt);
    simulation.Run(0.35s);
    EXPECT_NEAR(left(), travel / 2, 0.5) << "within 0.3 s";
    EXPECT_TRUE(screen.Shows("peekWindow")) << "it stays";
    screen.Save("video_save", 2s);
}

TEST_F(VideoView, ThePictureKeepsToTheGoalMouthAtEveryHeight) {
    Play("high/red_waiting_0.mp4", VideoFormat::Wide);
    screen.WaitUntilGone("videoFallback");
    QQuickItem& view = *screen.WaitFor("video").parentItem();
    for (const int height : {667, 860}) {
        screen.Resize(375, height);
        screen.Save(fmt::format("video_height_{}", height));
        const QImage picture = view.window()->grabWindow();
        // Read again after each resize, since the view works out the mouth from its height. The
        // width stays at 375, the canvas width that Whiteness counts in.
        const QRectF mouth = view.property("goalMouth").toRectF();
        const QPointF outwards(2.8, 0);
        // Three points lie 2.8 units outside the mouth: left of it, right of it and above it,
        // where its white frame has to be. The fourth is the ball.
        for (const QPointF point :
             {mouth.topLeft() - outwards + QPointF(0, 30), mouth.bottomRight() + outwards - QPointF(0, 30),
              mouth.topLeft() + QPointF(90, -2.8), view.property("ballSpot").toPointF()})
            EXPECT_GT(Whiteness(picture, point), 0.35) << height << ": " << point.x() << ", " << point.y();
    }
}

} // namespace
} // namespace qd
