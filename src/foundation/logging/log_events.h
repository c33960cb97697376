#pragma once

#include <functional>

#include "foundation/logging/logger.h"

namespace qd {

class Owner;

struct LogEvent {
    LogLevel Level;
    std::string_view LoggerName;
    std::string_view Message;
};

/// Hears every logger's lines, and under the name "Engine" whatever else is written to the console, on the thread
/// that wrote them.
void ListenToLog(Owner& owner, std::function<void(const LogEvent&)> listener);

} // namespace qd
