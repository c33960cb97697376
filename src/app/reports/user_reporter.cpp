/*
 * Builds a report, shows its form unless it is silent, sends it, and quits the game afterwards if
 * it was a crash. `State` goes from Idle through CreatingUserReport, ShowingForm and
 * SubmittingForm back to Idle. A silent report returns to Idle before it is sent, so
 * `_isSubmitting` marks it as under way. Building and sending both run on `_work`, which is
 * released whenever another report begins, and `_report` holds the finished report between the
 * two.
 */
#include "app/reports/user_reporter.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <thread>

#include "app/environment/environment_setup_data.h"
#include "app/reports/report_files.h"
#include "foundation/build_info/build_meta_data.h"
#include "foundation/logging/logging_facade.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/stage.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

using enum UserReportingState;

// Everything is reduced to \n first, so mixed input comes out even: "a\r\nb\rc\n" becomes
// "a\r\nb\r\nc\r\n". Without the first step, the \r and the \n of one line end would count as two.
std::string WithCrLf(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n").toStdString();
}

} // namespace

UserReporter::UserReporter(IBugReportService& service, Application& application, Stage& stage, SceneManager& scenes,
                           LoggingFacade& logging, const EnvironmentPurpose& purpose)
    : _service(service), _application(application), _stage(stage), _scenes(scenes), _logging(logging),
      _purpose(purpose) {}

void UserReporter::Initialize() {
    // The thread that calls Initialize is taken for the main one, so it has to be called there.
    // Exceptions logged from other threads start no crash report.
    Console::Listen(*this, [this, mainThread = std::this_thread::get_id()](LogType type, const std::string& message) {
        if (type == LogType::Exception && std::this_thread::get_id() == mainThread) OnException(message);
    });
    _application.KeyPressed.Subscribe(*this, &UserReporter::OnKeyPressed);
}

void UserReporter::OnException(const std::string& text) {
    // An exception during a crash report is ignored, or it would restart the report that is
    // already being made.
    if (!IsCrashing()) CreateUserReport(false, true, text, "");
}

void UserReporter::OnKeyPressed(int key) {
    if (!AreDebugFeaturesAllowed(_purpose) || key != Qt::Key_R ||
        !QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        return;
    // The same keys close an open form. In any other state the call below decides for itself
    // whether a report may start.
    if (State.Value() == ShowingForm) CancelUserReport();
    else CreateUserReport();
}

void UserReporter::CreateUserReport() {
    // Started over a silent report still being sent, a manual one would drop it.
    if (!IsCrashing() && State.Value() == Idle && !_isSubmitting) CreateUserReport(false, false, "", "");
}

void UserReporter::CreateUserReport(bool isSilent, bool isCrashing, std::string exceptionCondition,
                                    std::string exceptionStacktrace) {
    // A crash takes the place of a bug report that is under way.
    _work->Release();
    _isSubmitting = false;
    _isSilent = isSilent;
    _isCrashing = isCrashing;
    // A condition "E" with the stack trace "at f" gives "E\nat f"; without a trace the condition
    // stands alone.
    _exceptionText =
        exceptionStacktrace.empty() ? std::move(exceptionCondition) : exceptionCondition + "\n" + exceptionStacktrace;
    Log.Info("Starting submitting report, isSilent: {}, isCrashing: {}", _isSilent ? "True" : "False",
             IsCrashing() ? "True" : "False");
    State.Set(CreatingUserReport);
    BuildReport(*_work);
}

// The pictures are taken before the crash scene replaces what was on the screen, and the report is
// complete before the form is announced.
Task<> UserReporter::BuildReport(Owner&) {
    co_await NextFrame();
    UserReport report = _service.CreateReport();
    const QImage picture = _stage.Window().grabWindow();
    // The thumbnail is scaled from the full picture too, not from the reduced screenshot.
    report.Screenshot = EncodePng(picture, 1280);
    report.Thumbnail = EncodePng(picture, 256);
    Log.Info("Finished taking screenshots");

    if (IsCrashing()) co_await _scenes.LoadAlone("Diagnostics");
    if (!_exceptionText.empty()) {
        report.Attachments.push_back({"Exception.txt", "text/plain", WithCrLf(_exceptionText)});
        // Logged before the log file is zipped below.
        Log.Fatal(_exceptionText);
    }
    AttachHtmlLog(report);
    AddMetadata(report);
    // Stored before the state changes, because listeners of ShowingForm read the thumbnail through
    // CurrentUserReport.
    _report = std::move(report);
    if (!_isSilent) {
        State.Set(ShowingForm);
        co_return;
    }
    State.Set(Idle);
    // Called directly, since SubmitUserReport ignores anything sent while no form is showing.
    // Summary, category and description stay empty.
    Submit({});
}

// A missing log or a failed archive is only logged, so the report still goes out without it.
void UserReporter::AttachHtmlLog(UserReport& report) const {
    const std::filesystem::path& file = _logging.GetLogFilePath();
    try {
        if (!std::filesystem::exists(file)) return Log.Info("HTML log file '{}' doesn't exist", file.string());
        report.Attachments.push_back({file.filename().string() + ".zip", "application/zip", ZipFile(file)});
    } catch (const std::exception& error) {
        Log.Warn("Error while getting HTML log:{}", error.what());
    }
}

void UserReporter::AddMetadata(UserReport& report) const {
    const BuildMetaData& build = BuildMetaData::Instance();
    const std::string isCrashReport = IsCrashing() ? "True" : "False";
    report.DeviceMetadata["FullVersion"] = build.FullVersionText();
    report.DeviceMetadata["GitBranch"] = build.GitBranchName;
    report.DeviceMetadata["IsCrashReport"] = isCrashReport;
    report.DeviceMetadata["EnvironmentPurpose"] = ToString(_purpose);
    // Looks up what the service put into the report. With "Platform" as "X" and "Version" as "2"
    // the dimension reads "X.2"; with neither it is "Unknown." followed by the build's version.
    const auto metadata = [&report](const std::string& name, const std::string& fallback) {
        const auto found = report.DeviceMetadata.find(name);
        return found == report.DeviceMetadata.end() ? fallback : found->second;
    };
    report.Dimensions["Platform.Version"] = metadata("Platform", "Unknown") + "." + metadata("Version", build.Version);
    report.Dimensions["IsCrashReport"] = isCrashReport;
    report.Dimensions["GitBranch"] = build.GitBranchName;
}

std::string UserReporter::InitialDescription() const {
    return AreDebugFeaturesAllowed(_purpose) ? _exceptionText : "";
}

// Submit moves the state on from ShowingForm, so a second press of the button does nothing.
void UserReporter::SubmitUserReport(const UserReportForm& form) {
    if (State.Value() == ShowingForm) Submit(form);
}

void UserReporter::Submit(const UserReportForm& form) {
    // For a silent report this flag alone keeps a manual one from starting, as its state remains
    // Idle.
    _isSubmitting = true;
    _report.Summary = form.Summary;
    _report.Dimensions["Category"] = form.Category;
    _report.Fields = {{"Category", form.Category}, {"Description", form.Description}};
    ShowProgress(0);
    if (!_isSilent) State.Set(SubmittingForm);
    UserReportSubmitting.Execute();
    Send(*_work);
}

Task<> UserReporter::Send(Owner&) {
    // The exchange hands the report over and leaves `_report` empty, so CurrentUserReport has no
    // pictures from here on.
    const bool sent =
        co_await _service.Send(std::exchange(_report, {}), [this](float progress) { ShowProgress(progress); });
    if (sent) {
        Log.Info("Successfully sent user report");
    } else {
        Log.Warn("Failed to send user report");
        IsShowingError.Set(true);
        // The timer belongs to the reporter rather than to `_work`, so a new report, which
        // releases `_work`, doesn't take away the step that hides the error.
        After(*this, 10s, [this] { IsShowingError.Set(false); });
    }
    _isSubmitting = false;
    State.Set(Idle);
    if (!IsCrashing()) co_return;
    // Leaves the error up for five seconds before the game quits; after a success it quits at
    // once.
    if (!sent) co_await Delay(5s);
    ExitApplication();
}

void UserReporter::ShowProgress(float progress) {
    // The cap holds the display at "98.23 %" however far the upload has come, while 0.5 shows as
    // "50.00 %".
    ProgressText.Set(fmt::format("{:.2f} %", 100 * std::min(progress, 0.9823f)));
}

void UserReporter::CancelUserReport() {
    // A cancelled crash form would leave the stopped game on an empty screen that never quits.
    if (IsCrashing() || State.Value() != ShowingForm) return;
    _report = {};
    State.Set(Idle);
}

void UserReporter::ExitApplication() {
    _application.Quit();
}

} // namespace qd
