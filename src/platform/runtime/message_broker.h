/*
 * Keeps one signal hub per message type, created by whichever of publishing and receiving asks
 * first, so neither side has to come before the other.
 */
#pragma once

#include <map>
#include <typeindex>

#include "platform/runtime/observable.h"

namespace qd {

/// Delivers messages to those who receive their exact type.
class MessageBroker {
public:
    template <class Message>
    void Publish(const Message& message) {
        // Nothing is stored: a message without receivers is lost, and a later receiver does not
        // get it.
        HubOf(typeid(Message))->Emit(&message);
    }

    template <class Message>
    Observable<Message> Receive() {
        return Observable<Message>(detail::ConnectorOf(HubOf(typeid(Message))));
    }

private:
    std::shared_ptr<detail::SignalHub> HubOf(std::type_index type) {
        auto& hub = _hubs[type];
        if (!hub) hub = std::make_shared<detail::SignalHub>();
        return hub;
    }

    std::map<std::type_index, std::shared_ptr<detail::SignalHub>> _hubs;
};

} // namespace qd
