// Runs the parts of the benchmark one after the other, each a program of its own, then prints the table and writes
// the figures as {"name": value}.
//   bench_run OUTPUT.json [ROUNDS]
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// How many cards the copy of the shipped files adds, so that a player can collect 2,000.
constexpr int ExtraCards = 2000;

fs::path Folder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

// The wall clock, not a steady one, because another process subtracts this value from its own
// reading.
long long EpochNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// The game looks for its files beside its program: the build's files for the benchmark's programs, and a copy with
/// a card list of its own, 2,000 cards longer, for a second link to the game's, in collection/.
void LayOutAssets() {
    const fs::path build = Folder().parent_path();
    const fs::path collection = Folder() / "collection";
    // Removes the links left by an earlier run but not what they point to, so the build's files
    // stay.
    fs::remove_all(collection);
    fs::create_directories(collection / "shipped" / "data");
    for (const char* folder : {"shipped", "generated"}) {
        fs::remove(Folder() / folder);
        fs::create_symlink(build / folder, Folder() / folder);
    }
    fs::create_symlink(build / "generated", collection / "generated");
    // A hard link, not a symbolic one: the program's folder is found from its resolved path, and a
    // symbolic link would lead back to the first folder and its shorter card list.
    fs::create_hard_link(Folder() / "bench_game", collection / "bench_game");
    // The data folder is made as a real one and its files are linked singly, so that cards.json
    // alone can be replaced without writing through a link into the build's copy.
    for (const auto& entry : fs::directory_iterator(build / "shipped"))
        if (entry.path().filename() != "data")
            fs::create_symlink(entry.path(), collection / "shipped" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(build / "shipped" / "data"))
        if (entry.path().filename() != "cards.json")
            fs::create_symlink(entry.path(), collection / "shipped" / "data" / entry.path().filename());

    json cards = json::parse(std::ifstream(build / "shipped" / "data" / "cards.json"));
    // A copy taken before anything is added, so the remainder below runs over the shipped strikers
    // only.
    const json strikers = cards["strikers"];
    for (int i = 0; i < ExtraCards; ++i) {
        // Goes round the shipped strikers again and again. If there were 300, card 0 would be the
        // first striker with id 10000 and a 2 after the last name, and card 300 the same striker
        // with id 10300 and a 3. The ids run from 10000 to 11999 and must not occur in the shipped
        // list.
        json card = strikers[static_cast<std::size_t>(i) % strikers.size()];
        const int id = 10'000 + i;
        card["cardId"] = id;
        card["playfabId"] = fmt::format("Striker_{}", id);
        card["lastName"] = fmt::format("{} {}", card["lastName"].get<std::string>(), i / strikers.size() + 2);
        cards["strikers"].push_back(card);
    }
    std::ofstream(collection / "shipped" / "data" / "cards.json") << cards.dump();
}

// Runs one part to its end and returns its JSON. With launchedAt given, the time is stored there
// and also passed on as the last argument, so that the program can count from before its own
// start.
json Run(const std::string& program, const QStringList& arguments, long long* launchedAt = nullptr) {
    QProcess process;
    // The program's progress and errors appear at once, while its standard output is kept for the
    // result.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    std::cerr << "  " << program << ' ' << arguments.join(' ').toStdString() << '\n';
    if (launchedAt) *launchedAt = EpochNanoseconds();
    QStringList withLaunch = arguments;
    if (launchedAt) withLaunch << QString::number(*launchedAt);
    process.start(QString::fromStdString((Folder() / program).string()), withLaunch);
    // A program that cannot start, runs longer than 30 minutes or ends with an error code stops
    // the whole benchmark.
    if (!process.waitForFinished(30 * 60'000) || process.exitCode() != 0)
        throw std::runtime_error(program + " " + arguments.join(' ').toStdString() + " failed");
    // Only the last line is parsed, so earlier output does no harm. Without trimming, the final
    // newline would leave an empty last line.
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    json result = json::parse(lines.back().toStdString());
    std::cerr << "    " << result.dump() << '\n';
    return result;
}

// Needs at least one value. Of three, it takes the one at index 1.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The median of three runs of a figure.
double MedianOf(const std::string& program, const QStringList& arguments, const std::string& figure) {
    std::vector<double> values;
    long long launchedAt = 0;
    // Each run is a new process with a launch time of its own; one slow start among the three does
    // not move the result.
    for (int run = 0; run < 3; ++run) values.push_back(Run(program, arguments, &launchedAt)[figure].get<double>());
    return Median(values);
}

// A figure passes when it is at or below its limit.
struct Figure {
    const char* Name;
    double Limit;
};

// The names must match the keys built in main, or reading the value there throws.
constexpr Figure Figures[] = {
    {"start_ratio", 2.5},    {"frame_ratio", 2},      {"slow_frame_share", 0.01},
    {"clip_gap_ratio", 1.5}, {"blank_frames", 0},     {"memory_ratio", 1.5},
    {"memory_growth", 1.05}, {"list_scale_ratio", 2}, {"event_scale_ratio", 1.5},
};

} // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) throw std::invalid_argument("Usage: bench_run OUTPUT.json [ROUNDS]");
    // At least 3 rounds are needed, since the memory growth is measured against the reading after
    // round 3.
    const int rounds = arguments.size() > 2 ? arguments[2].toInt() : 30;
    LayOutAssets();
    const fs::path data = Folder() / "data";
    // Each benchmark starts with new players; old data would carry over their cards and packs.
    fs::remove_all(data);
    const QString duelist = QString::fromStdString((data / "duelist").string());
    const QString collector = QString::fromStdString((data / "collector").string());
    const QString hoarder = QString::fromStdString((data / "hoarder").string());
    const fs::path clips = Folder() / "generated" / "clips";
    QStringList duelClips;
    for (const char* clip : {"intro_keeper.mp4", "high/blue_waiting_0.mp4", "high/blue_goal_0.mp4",
                             "high/blue_goal_0_replay.mp4", "high/red_waiting_1.mp4", "high/red_save_2.mp4"})
        duelClips << QString::fromStdString((clips / clip).string());

    std::cerr << "Preparing the players\n";
    Run("bench_game", {"prepare", duelist, "40"});
    Run("bench_game", {"prepare", collector, "40"});
    // Prepared by the program with the longer list, which has enough cards to grant 2,000.
    Run("collection/bench_game", {"prepare", hoarder, "2000"});

    std::cerr << "Measuring\n";
    json raw;
    raw["home_ms"] = MedianOf("bench_game", {"start", duelist}, "usable_home_ms");
    raw["bare_first_frame_ms"] = MedianOf("bench_window", {"start"}, "first_frame_ms");
    raw["bare_clips"] = Run("bench_window", QStringList{"clips", "30"} + duelClips);
    raw["play"] = Run("bench_game", {"play", duelist});
    // My-cards lists every card of the game, owned or not, so the smaller collection comes with the shipped list.
    raw["cards_40"] = Run("bench_game", {"cards", collector});
    raw["cards_2000"] = Run("collection/bench_game", {"cards", hoarder});
    raw["event_50"] = Run("bench_game", {"event", duelist, "50"});
    raw["event_1000"] = Run("bench_game", {"event", duelist, "1000"});
    raw["rounds"] = Run("bench_game", {"rounds", duelist, QString::number(rounds)});

    const json& play = raw["play"];
    // One picture at 30 a second lasts 33.3 ms, so the limit of 1.5 allows a gap of 50 ms between
    // clips.
    const double period = 1000.0 / 30;
    // The ratios compare two runs on the same machine, against a bare window or a smaller load, so
    // they depend less on its speed than times would.
    json figures{
        {"start_ratio", raw["home_ms"].get<double>() / raw["bare_first_frame_ms"].get<double>()},
        {"frame_ratio", play["duel_frame_ms"].get<double>() / raw["bare_clips"]["frame_ms"].get<double>()},
        {"slow_frame_share", play["slow_frame_share"]},
        {"clip_gap_ratio", play["clip_gap_ms"].get<double>() / period},
        {"blank_frames", play["blank_frames"]},
        {"memory_ratio", play["duel_peak_mib"].get<double>() / raw["bare_clips"]["peak_mib"].get<double>()},
        {"memory_growth",
         raw["rounds"][fmt::format("mib_after_{}", rounds)].get<double>() / raw["rounds"]["mib_after_3"].get<double>()},
        {"list_scale_ratio", raw["cards_2000"]["open_ms"].get<double>() / raw["cards_40"]["open_ms"].get<double>()},
        {"event_scale_ratio", raw["event_1000"]["frame_ms"].get<double>() / raw["event_50"]["frame_ms"].get<double>()},
    };

    std::cerr << "Measured: " << raw.dump() << "\n\n";
    std::cout << fmt::format("{:<20}{:>12}{:>12}  {}\n", "figure", "measured", "at most", "ok");
    // A figure above its limit prints NO but leaves the exit code alone, which only tells whether
    // the benchmark ran to its end.
    for (const Figure& figure : Figures) {
        const double value = figures[figure.Name].get<double>();
        std::cout << fmt::format("{:<20}{:>12.3f}{:>12g}  {}\n", figure.Name, value, figure.Limit,
                                 value <= figure.Limit ? "yes" : "NO");
    }
    std::ofstream(arguments[1].toStdString()) << figures.dump(2) << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
