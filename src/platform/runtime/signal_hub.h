#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/owner.h"

namespace qd::detail {

/// Values travel as pointers to the observable's value type, which keeps the templates above thin.
using Handler = std::function<void(const void*)>;
using Connector = std::function<void(Owner&, Handler)>;

/// The subscribers of one source, in subscription order.
class SignalHub : public std::enable_shared_from_this<SignalHub> {
public:
    enum class OnError { Propagate, Report };

    ~SignalHub();

    /// Delivers `current` at once, when there is one.
    void Connect(Owner& owner, Handler handler, const void* current = nullptr);
    /// Reaches those who were subscribed when it began and still are when their turn comes.
    void Emit(const void* value, OnError onError = OnError::Propagate) const;

private:
    struct Slot;
    std::vector<std::shared_ptr<Slot>> _slots;
};

Connector ConnectorOf(std::shared_ptr<SignalHub> hub);

} // namespace qd::detail
