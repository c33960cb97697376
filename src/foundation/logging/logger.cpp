#include "foundation/logging/logger.h"

#include "foundation/logging/log_events.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

/// The no-break space tells a logger's line from a console message that merely starts with a bracket.
constexpr std::string_view NameEnd = "]\u00a0";
constexpr std::string_view SpammyText = "Could not produce class with ID";

/// The console has no level below `Log`, and calls its listeners on the writer's thread.
thread_local bool isWritingDebug = false;

LogType ToLogType(LogLevel level) {
    if (level == LogLevel::Error) return LogType::Error;
    return level == LogLevel::Warn ? LogType::Warning : LogType::Log;
}

LogLevel ToLevel(LogType type) {
    if (type == LogType::Log) return isWritingDebug ? LogLevel::Debug : LogLevel::Info;
    return type == LogType::Warning ? LogLevel::Warn : LogLevel::Error;
}

} // namespace

void Logger::Write(LogLevel level, std::string_view message) const {
    if (message.contains(SpammyText)) return;
    isWritingDebug = level == LogLevel::Debug;
    Console::Write(ToLogType(level), fmt::format("[{}{}{}", _name, NameEnd, message));
    isWritingDebug = false;
}

void ListenToLog(Owner& owner, std::function<void(const LogEvent&)> listener) {
    Console::Listen(owner, [listener = std::move(listener)](LogType type, std::string_view line) {
        const auto nameEnd = line.starts_with('[') ? line.find(NameEnd) : line.npos;
        if (nameEnd != line.npos)
            listener({ToLevel(type), line.substr(1, nameEnd - 1), line.substr(nameEnd + NameEnd.size())});
        else if (!line.contains(SpammyText)) listener({ToLevel(type), "Engine", line});
    });
}

} // namespace qd
