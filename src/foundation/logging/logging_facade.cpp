#include "foundation/logging/logging_facade.h"

#include <fmt/std.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <thread>

#include "foundation/build_info/build_meta_data.h"
#include "foundation/logging/html_layout.h"
#include "platform/engine/application.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

constexpr std::size_t Backups = 3;

std::filesystem::path ChooseLogFilePath(const Application& application) {
    const std::string chosen = qEnvironmentVariable("QD_LOG_FILE_PATH").trimmed().toStdString();
    return absolute(chosen.empty() ? application.ProfileFolder() / "Log.html" : std::filesystem::path(chosen));
}

/// Rolls when it is opened, never by size.
spdlog::logger OpenLogFile(const std::filesystem::path& path) {
    spdlog::logger file("file", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, SIZE_MAX, Backups, true));
    file.set_pattern("%v");
    file.flush_on(spdlog::level::info);
    return file;
}

/// An exception that nobody catches reaches the log file, as the engine's error, before the process ends.
[[noreturn]] void LogUncaughtException() {
    const std::exception_ptr error = std::current_exception();
    Console::Write(LogType::Error, fmt::format("Handler running on thread {}: isTerminating = True{}",
                                               std::this_thread::get_id(), error ? "\n" + Describe(error) : ""));
    std::abort();
}

} // namespace

LoggingFacade::LoggingFacade(Application& application) : _path(ChooseLogFilePath(application)) {
    std::set_terminate(LogUncaughtException);
    try {
        HtmlLayout layout("Quendrel " + BuildMetaData::Instance().Version);
        ListenToLog(*this, [file = OpenLogFile(_path), layout](const LogEvent& event) mutable {
            file.info(layout.Format(event, SystemClock().UtcNow()));
        });
    } catch (const spdlog::spdlog_ex& error) {
        Logging::GetLog("Logging").Warn("This run has no log file: {}", error.what());
    }
}

} // namespace qd
