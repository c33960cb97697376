#pragma once

#include <fmt/format.h>
#include <string>

#include "platform/runtime/enum_names.h"

namespace qd {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// A name under which lines reach the console and the log file, from any thread. Each level takes a finished text,
/// or a pattern and its values.
class Logger {
public:
    explicit Logger(std::string name) : _name(std::move(name)) {}

    /// An exception's text follows the message on a line of its own; alone, it is the console's exception.
    void Write(LogLevel level, std::string_view message, std::string_view exception = {}) const;

    void Debug(std::string_view message) const { Write(LogLevel::Debug, message); }
    void Info(std::string_view message) const { Write(LogLevel::Info, message); }
    void Warn(std::string_view message) const { Write(LogLevel::Warn, message); }
    void Error(std::string_view message) const { Write(LogLevel::Error, message); }
    void Fatal(std::string_view message) const { Write(LogLevel::Fatal, message); }

    template <class First, class... Rest>
    void Debug(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
               const Rest&... rest) const {
        Debug(fmt::format(pattern, first, rest...));
    }

    template <class First, class... Rest>
    void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) const {
        Info(fmt::format(pattern, first, rest...));
    }

    template <class First, class... Rest>
    void Warn(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) const {
        Warn(fmt::format(pattern, first, rest...));
    }

    template <class First, class... Rest>
    void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
               const Rest&... rest) const {
        Error(fmt::format(pattern, first, rest...));
    }

    template <class First, class... Rest>
    void Fatal(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
               const Rest&... rest) const {
        Fatal(fmt::format(pattern, first, rest...));
    }

private:
    std::string _name;
};

namespace Logging {

inline Logger GetLog(std::string name) {
    return Logger(std::move(name));
}

} // namespace Logging
} // namespace qd
