#pragma once

#include "foundation/logging/log_events.h"
#include "platform/runtime/clock.h"

namespace qd {

/// The style colour of a logger's name, "rgb(…)".
std::string LoggerColor(std::string_view loggerName);

/// Turns events into the rows of a page that a person can read and filter in a browser. The page is never closed.
class HtmlLayout {
public:
    explicit HtmlLayout(std::string logName) : _logName(std::move(logName)) {}

    /// The event's row; the first comes with the head of the page.
    std::string Format(const LogEvent& event, DateTime time);

private:
    std::string _logName;
    int _counter = 0;
};

} // namespace qd
