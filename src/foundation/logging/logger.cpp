#include "foundation/logging/logger.h"

#include "foundation/logging/log_events.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

/// The no-break space tells a logger's line from a console message that merely starts with a bracket.
constexpr std::string_view NameEnd = "]\u00a0";
constexpr std::string_view SpammyText = "Could not produce class with ID";

/// The logger's line that this thread is writing to the console, whose levels are fewer.
struct LoggerLine {
    LogLevel Level;
    const std::string& Text;
};

thread_local const LoggerLine* writing = nullptr;

LogType ToLogType(LogLevel level) {
    if (level >= LogLevel::Error) return LogType::Error;
    return level == LogLevel::Warn ? LogType::Warning : LogType::Log;
}

LogLevel ToLevel(LogType type) {
    if (type == LogType::Log) return LogLevel::Info;
    return type == LogType::Warning ? LogLevel::Warn : LogLevel::Error;
}

} // namespace

void Logger::Write(LogLevel level, std::string_view message) const {
    if (message.contains(SpammyText)) return;
    const std::string line = fmt::format("[{}{}{}", _name, NameEnd, message);
    const LoggerLine written{level, line};
    const LoggerLine* const outer = std::exchange(writing, &written);
    Console::Write(ToLogType(level), line);
    writing = outer;
}

void ListenToLog(Owner& owner, std::function<void(const LogEvent&)> listener) {
    Console::Listen(owner, [listener = std::move(listener)](LogType type, const std::string& line) {
        const auto nameEnd = line.starts_with('[') ? line.find(NameEnd, 1) : line.npos;
        const std::string_view text = line;
        if (writing && &writing->Text == &line)
            listener({writing->Level, text.substr(1, nameEnd - 1), text.substr(nameEnd + NameEnd.size())});
        // A line in a logger's form that no logger is writing is the game's own output coming back.
        else if (nameEnd == line.npos && !line.contains(SpammyText)) listener({ToLevel(type), "Engine", line});
    });
}

} // namespace qd
