// The optimised game, driven in real time through one part of the benchmark. Each part prints one JSON object.
//   bench_game prepare PROFILE CARDS   signs a new player in and gives them CARDS cards, packs and energy
//   bench_game start PROFILE LAUNCHED_AT   a returning player's launch to a usable home page
//   bench_game play PROFILE            a duel, a reveal and a scroll of the store
//   bench_game rounds PROFILE N        resident memory after 3 and after N rounds of a duel's first round and a pack
//   bench_game cards PROFILE           the time to open my-cards
//   bench_game event PROFILE CROWD     frame times in a live event of CROWD strikers
// With QD_BENCH_TRACE set, the start also prints the game's log with the milliseconds since the launch.
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "composition/game.h"
#include "domain/backend/backend_clients.h"
#include "domain/cards/card_configurations.h"
#include "domain/player/player_model.h"
#include "game/duel_meter.h"
#include "game/player.h"
#include "local_backend/backend_thread.h"
#include "local_backend/local_backend.h"
#include "local_backend/services.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/json.h"
#include "platform/runtime/memory_pools.h"
#include "support/meters.h"

namespace qd::bench {
namespace {

using nlohmann::json;

// A frame of exactly 50 ms is not slow; only longer ones count.
constexpr double SlowFrameMs = 50;

/// One launch of the game as `quendrel` starts it, with its backend on a thread of its own.
class Launch {
public:
    // Members are built in the order they are declared, not in the order written here: clock,
    // frame loop, backend, game, stage, player. The game's options need the backend's address, so
    // the backend must come before it.
    Launch(const std::filesystem::path& profile, int crowd = server::BackendOptions().EventCrowd)
        : _backend(server::BackendOptions{.DataFolder = profile / "backend", .EventCrowd = crowd}),
          _game(Options(profile, _backend.Url())), _stage(_game.Root().Resolve<Stage>()), Player(_stage) {
        // The frame loop starts last, once the backend answers and the window has its size and its
        // meter.
        _backend.WaitUntilServing();
        _stage.Window().resize(405, 880);
        Frames.emplace(_stage.Window());
        _frames.Start();
    }

    Game& TheGame() { return _game; }
    QQuickWindow& Window() { return _stage.Window(); }

    // The popup is closed only if it already shows on entry. The play button must then be
    // pressable, not merely visible, within 60 s.
    void WaitForHome() {
        if (Player.Shows("weeklyGroupPopup")) Player.Press("weeklyGroupPopup > close");
        if (!Player.Wait([&] { return Player.CanPress("homePage > play"); }, 60s))
            throw std::runtime_error("The home page did not become usable");
    }

    /// Runs until the window has shown one more frame.
    void WaitForFrame() {
        // The meter runs the action from the event loop that Wait keeps turning on this same
        // thread, so a plain bool is enough.
        bool shown = false;
        Frames->AfterNextFrame([&] { shown = true; });
        Player.Wait([&] { return shown; }, 10s);
    }

    // The scene has to be loaded first: BeginDuel, for one, waits for MatchUI before anything is
    // taken from it.
    template <class T>
    T& Get(const std::string& scene) {
        return _game.Scenes().ContextOf(scene).Resolve<T>();
    }

private:
    // Static, because it is called while the members are still being built. Only the backend's
    // address differs from the default environment.
    static GameOptions Options(const std::filesystem::path& profile, const std::string& backend) {
        GameOptions options{.ProfileFolder = profile, .Environment = LoadDefaultEnvironment()};
        options.Environment.BackendRestApiUrl = backend;
        return options;
    }

    const SystemClock _clock;
    FrameLoop _frames{_clock};
    // Destruction runs in reverse, so the game is gone before the backend it talks to stops.
    server::BackendThread _backend;
    Game _game;
    Stage& _stage;

public:
    bench::Player Player;
    // Optional, so that it can be created in the constructor's body, after the window has been
    // resized.
    std::optional<FrameMeter> Frames;
};

// The share as a fraction: 2 slow frames out of 400 give 0.005. No frames give 0 instead of a
// division by zero.
double SlowShare(const std::vector<double>& times) {
    if (times.empty()) return 0;
    return static_cast<double>(std::ranges::count_if(times, [](double time) { return time > SlowFrameMs; })) /
           static_cast<double>(times.size());
}

void Append(std::vector<double>& to, const std::vector<double>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

/// Writes the backend's configuration for a player who skips the tutorial and guides, and plays bots.
void ConfigureBackend(const std::filesystem::path& profile) {
    const auto folder = profile / "backend" / "config";
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& key, const std::string& patch) {
        Json value = Json::parse(Assets::ReadText("config/" + key + ".json"));
        // A merge patch replaces the keys it names and keeps the others. Arrays are replaced
        // whole, so an empty "matches" clears the list.
        value.merge_patch(Json::parse(patch));
        std::ofstream(folder / (key + ".json")) << value;
    };
    write("tutorialConfig", R"({"tutorialEnabled": false, "matches": []})");
    write("gameStartConfiguration", R"({"useNetworking": false})");
    // Written whole rather than patched, so nothing of a shipped guide configuration is carried
    // over.
    std::ofstream(folder / "guideConfig.json") << "{}";
}

json Prepare(const std::filesystem::path& profile, int cards) {
    std::filesystem::create_directories(profile);
    ConfigureBackend(profile);
    std::string player;
    {
        // The launch has a scope of its own: the game and its backend must be gone before a second
        // backend opens the same data folder below. The player's id is read while the game still
        // runs.
        Launch launch(profile);
        launch.Player.Press("confirmTerms", 60s);
        launch.Player.Press("guest");
        launch.WaitForHome();
        player = launch.Get<PlayerModel>("Boot").PlayerId.Value();
    }
    const SystemClock clock;
    const FrameLoop frames(clock);
    // The grants go straight to the backend's services, with no game running.
    server::LocalBackend backend(server::BackendOptions{.DataFolder = profile / "backend"});
    server::Services& parts = backend.Parts();
    int granted = 0;
    for (const GameCardConfiguration* card : CardConfigurations::Load().AllGameCardConfigurations()) {
        // Cards without an id are skipped and not counted, so the result can be lower than asked
        // when the list runs out. The number printed is what was really granted.
        if (granted == cards) break;
        if (card->PlayfabId.empty()) continue;
        parts.Inventory.Grant(player, card->PlayfabId);
        ++granted;
    }
    // Rounds opens one pack a round and Play opens one: 30 rounds and one play use 31 of these 40.
    parts.Inventory.Grant(player, "T1_StandardPack", 40);
    parts.Wallet.Add(player, Currency::Energy, 2000);
    parts.Wallet.Add(player, Currency::GlintCoins, 100000);
    return {{"cards", granted}};
}

// Each figure is the time since launchedAt, which the starting program reads just before it
// creates this process. They add up rather than stand for single steps: a first frame at 400 ms
// and a usable home at 900 ms are 500 ms apart.
json Start(const std::filesystem::path& profile, long long launchedAt) {
    // Read before the game is built, so it covers loading the process and setting up Qt.
    json result{{"main_ms", MillisecondsSinceEpochNanoseconds(launchedAt)}};
    Owner tracing;
    // Listening begins before the launch, so that messages from the game's construction are
    // printed too.
    if (qEnvironmentVariableIsSet("QD_BENCH_TRACE"))
        Console::Listen(tracing, [launchedAt](LogType, const std::string& message) {
            std::cerr << static_cast<int>(MillisecondsSinceEpochNanoseconds(launchedAt)) << " "
                      << message.substr(0, 150) << "\n";
        });
    Launch launch(profile);
    result["window_ms"] = MillisecondsSinceEpochNanoseconds(launchedAt);
    launch.WaitForFrame();
    result["first_frame_ms"] = MillisecondsSinceEpochNanoseconds(launchedAt);
    // A scene added to this list gets a figure of its own, named like "Dashboard_ms".
    for (const char* scene : {"Dashboard"}) {
        launch.Player.Wait([&] { return launch.TheGame().Scenes().IsLoaded(scene); }, 60s);
        result[std::string(scene) + "_ms"] = MillisecondsSinceEpochNanoseconds(launchedAt);
    }
    launch.WaitForHome();
    // The button can be pressed before the frame that shows it is swapped; one more frame puts the
    // usable page on the screen before the time is read.
    launch.WaitForFrame();
    result["usable_home_ms"] = MillisecondsSinceEpochNanoseconds(launchedAt);
    return result;
}

void BeginDuel(Launch& launch) {
    launch.Player.Press("homePage > play");
    launch.Player.Press("playDuel");
    // Once MatchUI is loaded, its session, video player and random source can be resolved through
    // Get.
    if (!launch.Player.Wait([&] { return launch.TheGame().Scenes().IsLoaded("MatchUI"); }, 60s))
        throw std::runtime_error("No duel began");
}

void ReturnHome(Launch& launch) {
    if (!launch.Player.Wait([&] { return launch.TheGame().Scenes().IsLoaded("Dashboard"); }, 60s))
        throw std::runtime_error("The duel did not lead home");
    // A loaded dashboard is not yet a usable one, and the next step may press its buttons at once.
    launch.WaitForHome();
}

/// A whole duel against a bot, from the play button to the dashboard.
void PlayDuel(Launch& launch, DuelMeter& meter) {
    BeginDuel(launch);
    // The video player is resolved from the match scene, so the meter can follow it only after
    // BeginDuel.
    meter.Follow(launch.Get<CustomPlaylistMediaPlayer>("MatchUI"));
    PlayRounds(launch.Player, launch.Get<DuelSessionModel>("MatchUI"), launch.Get<Random>("MatchUI"));
    // Stops before the result page is left, so the meter lets go of the video player before the
    // match scene gives way to the dashboard and takes no frames of the way home.
    meter.Stop();
    launch.Player.Press("resultPage > continue", 60s);
    ReturnHome(launch);
}

/// The first round of a duel, once its shot has been replayed, and the duel left there.
void PlayFirstRound(Launch& launch) {
    BeginDuel(launch);
    auto& session = launch.Get<DuelSessionModel>("MatchUI");
    // Remembers that the replay has been seen, as the state alone cannot tell the time before it
    // from the time after.
    bool replayed = false;
    PlayRounds(launch.Player, session, launch.Get<Random>("MatchUI"), [&] {
        // Asked again at each poll. In Preparation it gives false; in ShotReplay it sets the flag
        // but still gives false; the first other state after that gives true and ends PlayRounds.
        replayed = replayed || session.RoundState.Value() == RoundState::ShotReplay;
        return replayed && session.RoundState.Value() != RoundState::ShotReplay;
    });
    launch.Player.Press("leaveMatch");
    ReturnHome(launch);
}

/// Opens a pack from the home page's stack and taps through its reveal.
void OpenPack(Player& player) {
    player.Press("packStack");
    player.WaitFor("dropReveal");
    // The number of taps depends on the reveal, so it taps whenever that is possible until the
    // reveal can be dismissed. Asking CanPress first matters: a bare Press would wait up to 30 s
    // for a tap target that may not come back, then throw.
    while (!player.CanPress("dismissReveal")) {
        if (player.CanPress("revealTap")) player.Press("revealTap");
        player.Pause(0.4s);
    }
    player.Press("dismissReveal");
    player.Wait([&] { return !player.Shows("dropReveal"); }, 30s);
}

/// Flicks through the store to its end and back, as a finger would.
void ScrollStore(Launch& launch) {
    Player& player = launch.Player;
    player.Press("tabStore");
    QQuickItem& list = player.WaitFor("storeList");
    player.Pause(1s);
    const QPointF centre = player.CentreOf(list);
    // Drags from half the distance on one side of the list's centre to half on the other. With
    // -250 the finger goes from 125 below the centre to 125 above it, which moves the list towards
    // its end; 250 brings it back.
    const auto flick = [&](qreal distance) {
        const auto at = [&](qreal share) {
            return launch.TheGame()
                .Root()
                .Resolve<Stage>()
                .Canvas()
                .mapToScene(centre + QPointF(0, share * distance))
                .toPoint();
        };
        QTest::mousePress(&launch.Window(), Qt::LeftButton, {}, at(-0.5));
        // Ten moves of a tenth each, 16 ms apart, so the pointer still has speed when it is let
        // go. The last one is already at the point of release.
        for (int move = 1; move <= 10; ++move) {
            player.Pause(16ms);
            QTest::mouseMove(&launch.Window(), at(-0.5 + move / 10.0));
        }
        QTest::mouseRelease(&launch.Window(), Qt::LeftButton, {}, at(0.5));
        // Lets the list glide on; these frames belong to the store's measurement as well.
        player.Pause(0.8s);
    };
    for (int i = 0; i < 6; ++i) flick(-250);
    for (int i = 0; i < 6; ++i) flick(250);
    player.Press("tabHome");
}

json Play(const std::filesystem::path& profile) {
    Launch launch(profile);
    launch.WaitForHome();
    launch.Player.Pause(1s);

    DuelMeter duel(launch.TheGame().Root().Resolve<Stage>());
    PlayDuel(launch, duel);
    // Starts with the duel's frames and later takes in the reveal's and the store's, for the
    // shares and the maximum over all three. The duel's own figures are therefore worked out
    // before anything is appended.
    std::vector<double> frames = duel.FrameTimes();
    json result{{"duel_frame_ms", Median(frames)},    {"duel_frames", frames.size()},
                {"duel_peak_mib", duel.PeakMiB()},    {"clip_gap_ms", duel.LongestClipGapMs()},
                {"clip_swaps", duel.ClipSwaps()},     {"long_swaps", duel.LongSwaps()},
                {"blank_frames", duel.BlankFrames()}, {"video_frames", duel.VideoFrames()}};

    // Drops the swaps recorded since the launch, so that only the reveal's are left. The same is
    // done before the store.
    launch.Frames->Restart();
    OpenPack(launch.Player);
    Append(frames, launch.Frames->FrameTimes());
    const std::vector<double> reveal = launch.Frames->FrameTimes();
    launch.Frames->Restart();
    ScrollStore(launch);
    const std::vector<double> store = launch.Frames->FrameTimes();
    Append(frames, store);
    result["reveal_slow_share"] = SlowShare(reveal);
    result["store_slow_share"] = SlowShare(store);
    result["duel_slow_share"] = SlowShare(duel.FrameTimes());
    result["slow_frame_share"] = SlowShare(frames);
    result["frames"] = frames.size();
    // Taking the maximum of an empty range is undefined, hence the test.
    result["slowest_frame_ms"] = frames.empty() ? 0 : std::ranges::max(frames);
    return result;
}

json Rounds(const std::filesystem::path& profile, int rounds) {
    Launch launch(profile);
    launch.WaitForHome();
    json result;
    for (int round = 1; round <= rounds; ++round) {
        PlayFirstRound(launch);
        OpenPack(launch.Player);
        // Round 3 is the base that the last round is compared with. For N = 3 both are one and the
        // same reading.
        if (round == 3 || round == rounds) {
            // Both readings follow the same 2 s of rest, which keeps them comparable.
            launch.Player.Pause(2s);
            result["mib_after_" + std::to_string(round)] = ResidentMiB();
        }
        // Progress goes to the error stream, because the caller parses the last line of standard
        // output as the result.
        std::cerr << "round " << round << " done, " << ResidentMiB() << " MiB\n";
    }
    return result;
}

json Cards(const std::filesystem::path& profile) {
    Launch launch(profile);
    launch.WaitForHome();
    launch.Player.Pause(1s);
    std::vector<double> opens;
    int rows = 0;
    for (int open = 0; open < 3; ++open) {
        // The time runs from before the press until a frame has been swapped after the first name
        // appeared, so it includes drawing the page.
        const auto start = Clock::now();
        launch.Player.Press("tabMyCards");
        launch.Player.WaitFor("myCards > name");
        launch.WaitForFrame();
        opens.push_back(Milliseconds(Clock::now() - start));
        // Shows that the list holds every card, not only those in view.
        rows = launch.Player.WaitFor("myCards").property("count").toInt();
        launch.Player.Press("tabHome");
        launch.Player.Pause(1s);
    }
    // The first open stands alone, since it may have to build what later ones find ready. The
    // median of the other two is the larger: 40 and 60 ms give 60.
    return {{"open_ms", opens.front()}, {"reopen_ms", Median({opens.begin() + 1, opens.end()})}, {"rows", rows}};
}

json Event(const std::filesystem::path& profile, int crowd) {
    Launch launch(profile, crowd);
    launch.WaitForHome();
    auto started = launch.Get<IEventBackendClient>("Dashboard").TestStartEvent();
    launch.Player.Wait([&] { return started.IsDone(); }, 10s);
    launch.Player.Pause(1s);
    launch.Player.Press("homePage > play");
    launch.Player.Press("playEvent");
    launch.Player.WaitFor("aimHint", 90s);
    // Signing in, loading and joining are left out: the 20 s measured begin when the player can
    // aim.
    launch.Frames->Restart();
    launch.Player.Pause(20s);
    const std::vector<double> frames = launch.Frames->FrameTimes();
    return {{"frame_ms", Median(frames)}, {"frames", frames.size()}};
}

json Run(const QStringList& arguments) {
    const std::string part = arguments.value(1).toStdString();
    const std::filesystem::path profile = arguments.value(2).toStdString();
    // Read only by the parts that need it. A missing or unreadable number becomes 0, and the
    // launch time in nanoseconds needs all 64 bits.
    const auto number = [&] { return arguments.value(3).toLongLong(); };
    if (part == "prepare") return Prepare(profile, static_cast<int>(number()));
    if (part == "start") return Start(profile, number());
    if (part == "play") return Play(profile);
    if (part == "rounds") return Rounds(profile, static_cast<int>(number()));
    if (part == "cards") return Cards(profile);
    if (part == "event") return Event(profile, static_cast<int>(number()));
    throw std::invalid_argument("Usage: bench_game prepare|start|play|rounds|cards|event PROFILE [NUMBER]");
}

} // namespace
} // namespace qd::bench

int main(int argc, char** argv) try {
    qd::ConfigureMemoryPools();
    const QGuiApplication application(argc, argv);
    qd::Console::CaptureQtMessages();
    // Dumped without indentation, so that the whole object stays on the one line the caller
    // parses.
    std::cout << qd::bench::Run(QGuiApplication::arguments()).dump() << std::endl;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The message goes to the error stream and the exit code tells the calling program that this
    // part failed.
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
