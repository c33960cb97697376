/*
 * Drives a client through its diagnostics: the mouse gesture that opens the debug panel, the
 * hotkey for the report form, and reports sent by hand, silently and after an uncaught exception.
 * Each journey builds a World first and a Client on top of it, waits for the Diagnostics scene,
 * and then acts through presses or the reporter itself. The outcome is judged from what is on
 * screen, from the files a report leaves in the player's folder, and from counts of logged
 * messages, which add up over the whole life of a World.
 */
#include <QQuickWindow>
#include <QTest>
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/debug/debug_panel.h"
#include "app/reports/user_reporter.h"
#include "foundation/build_info/build_meta_data.h"
#include "journeys/support/client.h"

namespace qd {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Draws all turns in one gesture, with the button held down throughout. A step is 12 degrees on a
// circle of radius 100 around (200, 150), so step 0 is (300, 150) and three circles make 90 moves.
// The last step lands on the start again, which is why the release can use step 0.
void DrawCircles(Client& client, int count) {
    constexpr int stepsPerTurn = 30;
    QQuickWindow& window = client.Root().Resolve<Stage>().Window();
    const auto at = [](int step) {
        const double angle = 2 * M_PI * step / stepsPerTurn;
        return QPointF(200 + 100 * std::cos(angle), 150 + 100 * std::sin(angle)).toPoint();
    };
    QTest::mousePress(&window, Qt::LeftButton, {}, at(0));
    for (int step = 1; step <= count * stepsPerTurn; ++step) QTest::mouseMove(&window, at(step));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at(0));
}

void PressHotkey(Client& client) {
    QTest::keyClick(&client.Root().Resolve<Stage>().Window(), Qt::Key_R, Qt::ControlModifier);
}

// The empty braces stand for the end iterator. EXPECT_EQ does not stop the test, so with an empty
// folder it is at(0) that throws.
fs::path OnlyReport(const World& world) {
    const std::vector<fs::path> reports(fs::directory_iterator(world.Folder("player/reports")), {});
    EXPECT_EQ(reports.size(), 1u);
    return reports.at(0);
}

// Stream buffer iterators keep white space and line ends. A file that cannot be opened reads as an
// empty string, so its absence shows only in what the caller checks.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator(file), {}};
}

bool IsQuitting(Client& client) {
    return client.Root().Resolve<Application>().IsQuitting();
}

TEST(Journey, BugReport) {
    World world;
    Client client(world);
    client.WaitForScene("Diagnostics");
    client.Save("splash", 0s);

    DrawCircles(client, 2);
    // Four turns in two gestures leave the panel closed, while three in one gesture open it: turns
    // are not summed across a release.
    DrawCircles(client, 2);
    EXPECT_FALSE(client.Shows("debugPanel"));
    DrawCircles(client, 3);
    client.Press("information");
    EXPECT_TRUE(client.Shows("Local"));
    client.Save("debug_information");
    client.Press("options");
    client.Press("CreateBugReport");
    client.Press("summary");
    client.Type("Odd net");
    client.Press("Performance");
    client.Save("bug_report");
    int submitting = 0;
    // Subscribed before the press on submit, so that the one expected event is counted.
    client.Get<UserReporter>().UserReportSubmitting.Subscribe(world, [&] { ++submitting; });
    client.Press("submit");
    ASSERT_TRUE(world.RunUntil([&] { return world.CountMessages("Successfully sent user report") == 1; }));

    const fs::path folder = OnlyReport(world);
    const Json report = Json::parse(ReadFile(folder / "report.json"));
    EXPECT_EQ(report["summary"], "Odd net");
    EXPECT_EQ(report["fields"]["Category"], "Performance");
    EXPECT_EQ(report["dimensions"]["IsCrashReport"], "False");
    EXPECT_EQ(report["deviceMetadata"]["environment"], "Local");
    EXPECT_EQ(report["dimensions"]["Platform.Version"],
              report["deviceMetadata"]["Platform"].get<std::string>() + "." + BuildMetaData::Instance().Version);
    EXPECT_EQ(QImage(QString::fromStdString(folder / "thumbnail.png")).height(), 256);
    // A zip archive starts with "PK" and holds its entry names uncompressed, so the name can be
    // found without unpacking.
    EXPECT_THAT(ReadFile(folder / "Log.html.zip"), testing::AllOf(testing::StartsWith("PK"), HasSubstr("Log.html")));
    EXPECT_FALSE(fs::exists(folder / "Exception.txt"));
    EXPECT_FALSE(IsQuitting(client));
    EXPECT_EQ(world.CountMessages("Starting submitting report, isSilent: False, isCrashing: False"), 1);
    EXPECT_EQ(submitting, 1);

    // The hotkey both opens and closes the form, so the two presses only prove that if they start
    // from a closed form.
    client.WaitUntilGone("reportForm");
    PressHotkey(client);
    client.WaitFor("reportForm");
    PressHotkey(client);
    client.WaitUntilGone("reportForm");

    // An unload boots again, with the panel's own options still listed once.
    DrawCircles(client, 3);
    client.Press("ApplicationUnload");
    // The first boot has already logged this message once, so a count of two marks the end of the
    // second boot.
    ASSERT_TRUE(world.RunUntil([&] { return world.CountMessages("Gaming Services Initialized") == 2; }));
    DrawCircles(client, 3);
    world.Step(2);
    EXPECT_EQ(client.FindAll("ApplicationQuit").size(), 1u);
}

TEST(Journey, SilentBugReportIsSentWithoutItsForm) {
    World world;
    Client client(world);
    client.WaitForScene("Diagnostics");
    auto& reporter = client.Get<UserReporter>();
    std::vector<UserReportingState> states;
    // Records each state passed through, since a form that showed only briefly would escape a look
    // at the end.
    reporter.State.Subscribe(world, [&](UserReportingState state) { states.push_back(state); });
    reporter.CreateUserReport(true, false, "", "");
    ASSERT_TRUE(world.RunUntil([&] { return reporter.State.Value() == UserReportingState::Idle; }));
    EXPECT_TRUE(reporter.IsInSilentMode());
    // The first call prepares the report and comes to rest in Idle; this one, without arguments,
    // sends it and stays silent.
    reporter.CreateUserReport();
    ASSERT_TRUE(world.RunUntil([&] { return world.CountMessages("Successfully sent user report") == 1; }));

    EXPECT_EQ(world.CountMessages("Starting submitting report, isSilent: True, isCrashing: False"), 1);
    EXPECT_EQ(world.CountMessages("Starting submitting report, isSilent: False, isCrashing: False"), 0);
    EXPECT_THAT(states, testing::Not(testing::Contains(UserReportingState::ShowingForm)));
    EXPECT_FALSE(client.Shows("reportForm"));
    const Json report = Json::parse(ReadFile(OnlyReport(world) / "report.json"));
    EXPECT_EQ(report["summary"], "");
    EXPECT_EQ(report["dimensions"]["IsCrashReport"], "False");
    EXPECT_FALSE(IsQuitting(client));
}

TEST(Journey, CrashReport) {
    World world;
    // Both exceptions thrown in this journey contain these words, so one allowance covers them.
    world.AllowError("fake test exception");
    Client client(world);
    client.WaitForScene("Diagnostics");
    DrawCircles(client, 3);
    client.Press("ThrowFakeException");
    client.Save("crash_report");
    EXPECT_FALSE(client.Scenes().IsLoaded("Boot"));
    EXPECT_FALSE(client.Shows("cancel"));
    EXPECT_THAT(client.WaitFor("description").property("text").toString().toStdString(), HasSubstr("exception #"));

    PressHotkey(client);
    // Thrown from a scheduled callback, because a throw in the test body would end the test
    // itself. Neither it nor the hotkey may replace the first crash, whose text is expected in
    // Exception.txt.
    After(world, 0s, [] { throw std::runtime_error("A second fake test exception"); });
    world.Run(1s);
    client.Press("submit");
    ASSERT_TRUE(world.RunUntil([&] { return IsQuitting(client); }, 1s));
    EXPECT_THAT(ReadFile(OnlyReport(world) / "Exception.txt"), testing::StartsWith("This is a fake test exception #"));
    EXPECT_EQ(world.CountMessages("Starting submitting report, isSilent: False, isCrashing: True"), 1);
    EXPECT_THAT(ReadFile(world.Folder("player") / "Log.html"),
                testing::ContainsRegex("<div>Fatal</div>.*UserReportingScript.*This is a fake test exception #"));
}

TEST(Journey, CrashInProductionWithoutRoomForTheReport) {
    World world;
    world.AllowError("Secret detail");
    // Takes the path where the reports folder belongs, so the report cannot be stored. The
    // temporary stream closes at the end of the statement, before the client starts.
    std::ofstream(world.Folder("player") / "reports") << "a file in the folder's way";
    Client client(world, {.Purpose = EnvironmentPurpose::Production});
    client.WaitForScene("Diagnostics");
    DrawCircles(client, 3);
    EXPECT_FALSE(client.Shows("debugPanel"));
    EXPECT_TRUE(client.Get<DebugPanel>().Options().Items().empty());
    PressHotkey(client);
    // Time has to pass before the absence of the form means anything.
    world.Run(1s);
    EXPECT_FALSE(client.Shows("reportForm"));

    After(world, 0s, [] { throw std::runtime_error("Secret detail"); });
    // In production the form opens with an empty description, so the text of the exception does
    // not reach the screen.
    EXPECT_EQ(client.WaitFor("description").property("text"), "");
    client.Press("submit");
    client.WaitFor("reportError");
    // Brackets the delay: the client still runs 4.5 seconds after the error shows, and has quit by
    // 5.5.
    world.Run(4.5s);
    EXPECT_FALSE(IsQuitting(client));
    world.Run(1s);
    EXPECT_TRUE(IsQuitting(client));
}

} // namespace
} // namespace qd
