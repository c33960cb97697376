/*
 * Collects the events of both services as lines of JSON in memory, and appends them to one file
 * every 30 seconds, on request and on destruction.
 */
#include "platform/services/analytics/event_log.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/runtime/console.h"

namespace qd {

EventLog::EventLog(Application& application) : _file(application.ProfileFolder() / "events.jsonl") {
    Every(*this, 30s, [this] { Flush(); });
}

EventLog::~EventLog() {
    // Writes what was queued since the last timed flush.
    Flush();
}

void EventLog::RecordEvent(const std::string& name, const Json& parameters) {
    Queue({{"service", "analytics"}, {"event", name}, {"parameters", parameters}});
}

void EventLog::Attribute(const std::string& event, const std::string& name, const Json& values) {
    Queue({{"service", "attribution"}, {"event", event}, {"name", name}, {"parameters", values}});
}

void EventLog::Queue(Json event) {
    // Stamped when queued, since the write may come much later.
    event["time"] = FormatIsoDateTime(Time::UtcNow());
    _queued += ToJsonText(event) + '\n';
}

void EventLog::Flush() {
    if (_queued.empty()) return;
    std::ofstream file(_file, std::ios::app);
    // A failed write keeps the queue, so the next flush tries again.
    if (file << _queued << std::flush) _queued.clear();
    else Console::Write(LogType::Warning, "Cannot write " + _file.string());
}

} // namespace qd
