#pragma once

#include "platform/runtime/observable.h"

namespace qd {

/// An event: every execution reaches the current subscribers, and nothing is remembered.
template <class T = Unit>
class Command : public Observable<T> {
public:
    Command() : Command(std::make_shared<detail::SignalHub>()) {}
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    void Execute(T value) { _hub->Emit(&value); }

    void Execute()
        requires std::same_as<T, Unit>
    {
        Execute({});
    }

private:
    explicit Command(std::shared_ptr<detail::SignalHub> hub)
        : Observable<T>(detail::ConnectorOf(hub)), _hub(std::move(hub)) {}

    std::shared_ptr<detail::SignalHub> _hub;
};

} // namespace qd
