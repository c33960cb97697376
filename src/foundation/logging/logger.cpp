#include "foundation/logging/logger.h"

#include <cctype>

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
    std::string_view Logger;
    std::string_view Message;
    std::string_view Exception;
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

/// As the console shows it: without the white space that ends a message.
std::string TrimmedEnd(std::string line) {
    constexpr std::string_view NoBreakSpace = "\u00a0";
    while (!line.empty()) {
        if (std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        else if (line.ends_with(NoBreakSpace)) line.resize(line.size() - NoBreakSpace.size());
        else break;
    }
    return line;
}

} // namespace

void Logger::Write(LogLevel level, std::string_view message, std::string_view exception) const {
    if (message.contains(SpammyText)) return;
    const bool exceptionAlone = message.empty() && level >= LogLevel::Error && !exception.empty();
    const std::string padding = message.empty() || exception.empty() ? "" : "\n";
    const std::string line = exceptionAlone
                                 ? std::string(exception)
                                 : TrimmedEnd(fmt::format("[{}{}{}{}{}", _name, NameEnd, message, padding, exception));
    const LoggerLine written{level, _name, message, exception, line};
    const LoggerLine* const outer = std::exchange(writing, &written);
    Console::Write(exceptionAlone ? LogType::Exception : ToLogType(level), line);
    writing = outer;
}

void ListenToLog(Owner& owner, std::function<void(const LogEvent&)> listener) {
    Console::Listen(owner, [listener = std::move(listener)](LogType type, const std::string& line) {
        const auto nameEnd = line.starts_with('[') ? line.find(NameEnd, 1) : line.npos;
        if (writing && &writing->Text == &line)
            listener({writing->Level, writing->Logger, writing->Message, writing->Exception});
        // A line in a logger's form that no logger is writing is the game's own output coming back.
        else if (nameEnd == line.npos && !line.contains(SpammyText)) listener({ToLevel(type), "Engine", line});
    });
}

} // namespace qd
