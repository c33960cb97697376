#include "foundation/logging/logging_facade.h"

#include <fmt/std.h>
#include <map>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <thread>
#include <unistd.h>

#include "foundation/build_info/build_meta_data.h"
#include "foundation/logging/html_layout.h"
#include "platform/engine/application.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

constexpr int Backups = 3;

std::filesystem::path ChooseLogFilePath(const Application& application) {
    const std::string chosen = qEnvironmentVariable("QD_LOG_FILE_PATH").trimmed().toStdString();
    return absolute(chosen.empty() ? application.ProfileFolder() / "Log.html" : std::filesystem::path(chosen));
}

/// "Log.2.html" for the second older file of "Log.html", so that every one still opens in a browser.
std::filesystem::path Backup(const std::filesystem::path& path, int number) {
    return path.parent_path() / fmt::format("{}.{}{}", path.stem().string(), number, path.extension().string());
}

/// The oldest file goes, each other one moves down a place, and the current one becomes the first backup.
void RollOver(const std::filesystem::path& path) {
    for (int number = Backups; number >= 1; --number) {
        const std::filesystem::path newer = number == 1 ? path : Backup(path, number - 1);
        std::error_code missing;
        if (exists(newer, missing)) std::filesystem::rename(newer, Backup(path, number));
    }
}

/// A file that stays open for the rest of the process.
struct LogFile {
    explicit LogFile(const std::filesystem::path& path)
        : File("file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string())),
          Layout("Quendrel " + BuildMetaData::Instance().Version) {
        File.set_pattern("%v");
        File.flush_on(spdlog::level::info);
    }

    spdlog::logger File;
    HtmlLayout Layout;
};

/// A game built again after a failed launch writes on in the file of this process, or each "Try again" would roll
/// the log of the start that failed away. A forked process starts a file of its own.
std::shared_ptr<LogFile> OpenLogFile(const std::filesystem::path& path) {
    static std::mutex mutex;
    static auto& open = *new std::map<std::pair<pid_t, std::filesystem::path>, std::shared_ptr<LogFile>>;
    const std::scoped_lock lock(mutex);
    std::shared_ptr<LogFile>& file = open[{getpid(), path}];
    if (!file) {
        RollOver(path);
        file = std::make_shared<LogFile>(path);
    }
    return file;
}

/// An exception that nobody catches reaches the log file, as the engine's error, before the process ends. It reaches
/// standard error too, since this takes the place of the runtime's own report, without which a crash would say nothing.
[[noreturn]] void LogUncaughtException() {
    const std::exception_ptr error = std::current_exception();
    Logging::GetLog("Engine").Write(
        LogLevel::Error, fmt::format("Handler running on thread {}: isTerminating = True", std::this_thread::get_id()),
        error ? Describe(error) : "");
    std::abort();
}

} // namespace

LoggingFacade::LoggingFacade(Application& application) : _path(ChooseLogFilePath(application)) {
    std::set_terminate(LogUncaughtException);
    try {
        ListenToLog(*this, [file = OpenLogFile(_path)](const LogEvent& event) {
            file->File.info(file->Layout.Format(event, SystemClock().UtcNow()));
        });
    } catch (const std::exception& error) {
        // Otherwise a profile that cannot be written to would leave no trace of why the log is missing.
        Logging::GetLog("Logging").Warn("This run has no log file: {}", error.what());
    }
}

} // namespace qd
