/*
 * Follows log messages from a logger to the listeners, the console and the HTML file. Logger
 * output and plain console lines meet in one event stream, and the tests check that a line is not
 * reported twice on the way. The later tests work on real files in a profile folder: one builds
 * the application and its logging twice in a process, the other ends a process with an uncaught
 * exception and reads what was saved.
 */
#include <fstream>
#include <gmock/gmock.h>

#include "foundation/logging/html_layout.h"
#include "foundation/logging/logging_facade.h"
#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/owner.h"
#include "support/simulation.h"

namespace qd {
namespace {

using testing::HasSubstr;

TEST(Logging, ALoggerKeepsItsColourWithEachChannelRoundedToEven) {
    // Value 0.7 makes 178.5 of the strongest channel, which goes to 178.
    const std::vector<std::pair<std::string, std::string>> colours{{"Engine", "rgb(0, 99, 178)"},
                                                                   {"Boot", "rgb(0, 178, 62)"},
                                                                   {"Chat", "rgb(178, 0, 170)"},
                                                                   {"TeamsService", "rgb(178, 140, 0)"},
                                                                   {"LoginBackendClient", "rgb(29, 178, 0)"}};
    for (const auto& [name, colour] : colours) EXPECT_EQ(LoggerColor(name), colour) << name;
}

TEST(Logging, EveryLevelKeepsItsNameAndOnlyTheConsoleItsOwnLines) {
    Simulation simulation;
    simulation.AllowError("Out of memory");
    simulation.AllowError("Out of disk");
    simulation.AllowError("Out of cards");
    struct Event {
        LogLevel Level;
        std::string Logger, Message, Exception;
    };
    std::vector<Event> events;
    std::vector<std::pair<LogType, std::string>> console;
    Owner listening;
    ListenToLog(listening, [&](const LogEvent& event) {
        // Name, message and exception are turned into strings of their own because the collected
        // events are read long after the callback has returned.
        events.push_back(
            {event.Level, std::string(event.LoggerName), std::string(event.Message), std::string(event.Exception)});
    });
    Console::Listen(listening, [&](LogType type, const std::string& line) { console.emplace_back(type, line); });

    const Logger log = Logging::GetLog("Store");
    log.Debug("Looking");
    log.Fatal("Out of {}", "memory");
    log.Info("Two lines\n ");
    // This line has the shape that a logger itself gives to console output, a bracketed name and a
    // no-break space, and it adds no event. The next one has an ordinary space and comes back as
    // an event of "Engine".
    Console::Write(LogType::Warning, "[Store]\u00a0coming back from the console");
    Console::Write(LogType::Error, "[Qt] Out of disk");
    log.Write(LogLevel::Error, "Dealing", "Out of cards");
    log.Write(LogLevel::Error, "", "Out of cards");
    // Listening ends before the checks, so output from the layout part below cannot add to the
    // collected lists.
    listening.Release();

    // Seven writes give seven console lines but six events, because the warning is left out. From
    // there on the indexes differ by one: events[4] belongs to console.at(5).
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].Level, LogLevel::Debug);
    EXPECT_EQ(events[1].Level, LogLevel::Fatal);
    EXPECT_EQ(events[1].Logger, "Store");
    EXPECT_EQ(events[1].Message, "Out of memory");
    EXPECT_EQ(events[2].Message, "Two lines\n ") << "The file keeps the message whole";
    EXPECT_EQ(events[3].Level, LogLevel::Error);
    EXPECT_EQ(events[3].Logger, "Engine");
    EXPECT_EQ(events[3].Message, "[Qt] Out of disk");
    // The console has no separate fatal type in this mapping: a fatal message arrives there as an
    // error, while its event keeps the level Fatal.
    EXPECT_EQ(console.at(1), std::pair(LogType::Error, std::string("[Store]\u00a0Out of memory")));
    EXPECT_EQ(console.at(2).second, "[Store]\u00a0Two lines") << "The console shows it trimmed";
    // An exception follows its message on a line of its own; without a message it is the console's exception.
    EXPECT_EQ(console.at(5), std::pair(LogType::Error, std::string("[Store]\u00a0Dealing\nOut of cards")));
    EXPECT_EQ(console.at(6), std::pair(LogType::Exception, std::string("Out of cards")));
    for (const auto& event : {events[4], events[5]}) {
        EXPECT_EQ(event.Logger, "Store");
        EXPECT_EQ(event.Exception, "Out of cards");
    }
    EXPECT_EQ(events[4].Message, "Dealing");
    EXPECT_EQ(events[5].Message, "");

    // The file names each level as the game does, and colours the rows of the serious ones.
    HtmlLayout layout("Test");
    // One row is formatted and discarded first, since the checks below require output that begins
    // with the row tag itself.
    layout.Format({LogLevel::Info, "Boot", "first"}, {});
    const struct {
        LogLevel Level;
        std::string Cell;
        std::string Row;
    } rows[] = {{LogLevel::Debug, "<td><div>Debug</div></td>", "<tr>"},
                {LogLevel::Info, "<td><div>Info</div></td>", "<tr>"},
                {LogLevel::Warn, "<td><div>Warn</div></td>", R"(<tr class="table-warning">)"},
                {LogLevel::Error, "<td><div>Error</div></td>", R"(<tr class="table-danger">)"},
                {LogLevel::Fatal, "<td><div>Fatal</div></td>", R"(<tr class="table-danger">)"}};
    for (const auto& [level, cell, row] : rows) {
        const std::string written = layout.Format({level, "Store", "Out of memory"}, {});
        EXPECT_THAT(written, testing::StartsWith(row + "\n")) << cell;
        EXPECT_THAT(written, HasSubstr(cell));
        EXPECT_THAT(written, HasSubstr(R"(style="color: rgb()"));
    }
    // The exception sits inside the message cell in a block of its own, and its angle brackets are
    // escaped so that the page does not read them as a tag.
    EXPECT_THAT(layout.Format({LogLevel::Error, "Store", "Dealing", "Out of <cards>"}, {}),
                HasSubstr(R"(<td class="preformatted"><div>Dealing<div class="text-monospace small">)"
                          "Out of &lt;cards&gt;</div></div></td>"));
    EXPECT_THAT(layout.Format({LogLevel::Error, "Store", "", " "}, {}),
                HasSubstr(R"(<td class="preformatted"><div></div></td>)"))
        << "A blank exception adds nothing";
}

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, so the comparison in the test fails
    // instead of the read.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Logging, AGameBuiltAgainAfterAFailedLaunchWritesOnInTheFileOfItsStart) {
    Simulation simulation;
    const auto profile = simulation.Folder("profile");
    std::ofstream(profile / "Log.html") << "The start before";
    // Both objects are destroyed at the end of each pass, so the second pass is a new launch
    // within the same process. Only the first one moves the old Log.html to Log.1.html; the second
    // appends.
    for (const std::string line : {"The backend did not start", "Tried again"}) {
        Application application(profile);
        const LoggingFacade logging(application);
        Logging::GetLog("Boot").Info(line);
    }
    const std::string log = ReadFile(profile / "Log.html");
    // The row number runs on from 1 to 2 across the two facades, so the count outlives the objects
    // that write it.
    EXPECT_THAT(log, testing::ContainsRegex("<div>1</div>(.|\n)*The backend did not start"));
    EXPECT_THAT(log, testing::ContainsRegex("<div>2</div>(.|\n)*Tried again"));
    // Equal first and last positions mean that the text does not occur a second time.
    EXPECT_EQ(log.find("Log Messages"), log.rfind("Log Messages")) << "One page head";
    EXPECT_EQ(ReadFile(profile / "Log.1.html"), "The start before");
    EXPECT_FALSE(exists(profile / "Log.2.html"));
}

TEST(LoggingDeathTest, AnExceptionThatNobodyCatchesReachesTheFileBeforeTheEnd) {
    Simulation simulation;
    const auto profile = simulation.Folder("profile");
    // The statement runs in a child process, so the application and the log it opens never exist
    // in the parent. The folder is made outside because the parent reads the file afterwards.
    EXPECT_DEATH(
        {
            Application application(profile);
            const LoggingFacade logging(application);
            try {
                throw std::runtime_error("Out of cards");
            } catch (...) {
                // Terminating inside the catch block keeps the exception current, so the handler
                // can still get at its text.
                std::terminate();
            }
        },
        "Handler running on thread [0-9]+: isTerminating = True\nOut of cards");
    // No destructors ran in the child after the terminate call, so whatever is found here had to
    // be written out by the handler's path before the process died.
    std::ifstream file(profile / "Log.html");
    const std::string log(std::istreambuf_iterator<char>(file), {});
    EXPECT_THAT(log,
                testing::ContainsRegex("<div>Error</div>[^\n]*\n[^\n]*>Engine<[^\n]*\n[^\n]*Handler running on thread "
                                       "[0-9]+: isTerminating = True<div class=\"text-monospace small\">Out of "
                                       "cards</div>"));
}

} // namespace
} // namespace qd
