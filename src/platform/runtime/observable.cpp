/*
 * Builds the stream operators that need not know the value type. Each wraps a source connector in
 * a new one, which does nothing until somebody subscribes and then connects its own handler in
 * front of the subscriber's. Counters and times are created at that moment, so two subscribers of
 * one stream count separately.
 */
#include "platform/runtime/observable.h"

namespace qd::detail {

Connector Skip(Connector source, int count) {
    return [source = std::move(source), count](Owner& owner, Handler next) {
        source(owner, [left = count, next = std::move(next)](const void* value) mutable {
            if (left > 0) --left;
            else next(value);
        });
    };
}

Connector Take(Connector source, int count) {
    return [source = std::move(source), count](Owner& owner, Handler next) {
        // A scope of its own lets the count end this one subscription and leave the rest of the
        // owner's alone.
        const auto scope = owner.NewScope();
        const auto left = std::make_shared<int>(count);
        source(*scope, [scope, left, next = std::move(next)](const void* value) {
            if (*left == 0) return;
            // Released before the last value is passed on, so a handler that sends again or throws
            // finds the subscription already ended.
            if (--*left == 0) scope->Release();
            next(value);
        });
        // Sources that joined after the last value was taken, as in a combination, end here.
        if (*left == 0) scope->Release();
    };
}

Connector ThrottleFirst(Connector source, Seconds window) {
    return [source = std::move(source), window](Owner& owner, Handler next) {
        source(owner, [window, opensAt = Seconds::min(), next = std::move(next)](const void* value) mutable {
            if (Time::Elapsed() < opensAt) return;
            // Counted from the last value let through; dropped ones do not extend it. With a
            // window of 2 s, values at 0, 1 and 2.5 s give those at 0 and 2.5.
            opensAt = Time::Elapsed() + window;
            next(value);
        });
    };
}

Connector Merge(Connector first, Connector second) {
    return [first = std::move(first), second = std::move(second)](Owner& owner, Handler handler) {
        // One handler for both sources, so its state is common: a `Skip(1)` after the merge drops
        // one value in all, not one from each.
        const auto next = std::make_shared<Handler>(std::move(handler));
        first(owner, [next](const void* value) { (*next)(value); });
        second(owner, [next](const void* value) { (*next)(value); });
    };
}

} // namespace qd::detail
