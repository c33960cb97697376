#pragma once

#include <string>

#include "platform/runtime/command.h"
#include "platform/runtime/console.h"

namespace qd {

class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    virtual void RegisterToken() = 0;

    Command<> TokenReceived;
    /// Carries the sender.
    Command<std::string> MessageReceived;
};

/// Nothing pushes to a desktop, so the registration is only logged.
class LoggedPushMessaging final : public IPushMessaging {
public:
    void RegisterToken() override { Console::Write(LogType::Log, "Push registration requested"); }
};

} // namespace qd
