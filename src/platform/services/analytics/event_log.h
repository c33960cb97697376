#pragma once

#include <filesystem>

#include "platform/runtime/json.h"
#include "platform/runtime/owner.h"

namespace qd {

class Application;

/// The gaming services' analytics.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void RecordEvent(const std::string& name, const Json& parameters) = 0;
    /// Sends the queued events now.
    virtual void Flush() = 0;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    /// `name` says what the event is about, and may be empty.
    virtual void Attribute(const std::string& event, const std::string& name, const Json& values) = 0;
};

/// Stands in for both services: appends their events, one JSON object a line, to "events.jsonl" in the profile.
class EventLog final : public IAnalyticsService, public IAttributionService, public Owner {
public:
    explicit EventLog(Application& application);
    ~EventLog() override;

    void RecordEvent(const std::string& name, const Json& parameters) override;
    void Attribute(const std::string& event, const std::string& name, const Json& values) override;
    void Flush() override;

private:
    void Queue(Json event);

    const std::filesystem::path _file;
    std::string _queued;
};

} // namespace qd
