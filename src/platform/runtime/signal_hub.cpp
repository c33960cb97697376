/*
 * Keeps the subscribers of a source and ties each to an owner. The slot is shared by the hub's
 * list and the owner's cleanup, and whichever side ends first detaches itself from the other.
 */
#include "platform/runtime/signal_hub.h"

#include "platform/runtime/console.h"

namespace qd::detail {

struct SignalHub::Slot {
    Handler Call;
    Owner::Ticket Ticket;
    // Tells a running `Emit`, whose copy of the list still holds the slot, that the subscriber has
    // left.
    bool Connected = true;
};

SignalHub::~SignalHub() {
    for (const auto& slot : _slots) slot->Ticket.Withdraw();
}

void SignalHub::Connect(Owner& owner, Handler handler, const void* current) {
    const auto slot = std::make_shared<Slot>(std::move(handler));
    _slots.push_back(slot);
    // The hub is held weakly, so a subscription does not keep its source alive.
    slot->Ticket = owner.OnRelease([weakHub = weak_from_this(), slot] {
        slot->Connected = false;
        if (const auto hub = weakHub.lock()) std::erase(hub->_slots, slot);
    });
    // Comes last, so that a handler which releases its owner on this first value is already
    // registered and really gets disconnected.
    if (current) slot->Call(current);
}

void SignalHub::Emit(const void* value, OnError onError) const {
    // A handler may subscribe, unsubscribe or destroy the source.
    const auto keepAlive = shared_from_this();
    for (const auto& slot : std::vector(_slots)) {
        if (!slot->Connected) continue;
        if (onError == OnError::Report) Guarded([&] { slot->Call(value); });
        else slot->Call(value);
    }
}

Connector ConnectorOf(std::shared_ptr<SignalHub> hub) {
    return [hub = std::move(hub)](Owner& owner, Handler handler) { hub->Connect(owner, std::move(handler)); };
}

} // namespace qd::detail
