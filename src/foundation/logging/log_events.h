#pragma once

#include <functional>

#include "foundation/logging/logger.h"

namespace qd {

class Owner;

struct LogEvent {
    LogLevel Level;
    std::string_view LoggerName;
    std::string_view Message;
    /// The text of an exception that came with the line, or empty.
    std::string_view Exception = {};
};

/// Hears every logger's lines, and under the name "Engine" whatever else is written to the console, on the thread
/// that wrote them.
void ListenToLog(Owner& owner, std::function<void(const LogEvent&)> listener);

} // namespace qd
