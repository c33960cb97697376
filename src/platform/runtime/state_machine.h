#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/runtime/enum_names.h"

namespace qd {

template <ScopedEnum State, ScopedEnum Trigger>
class StateMachine {
public:
    struct Transition {
        State Source;
        State Destination;
        Trigger Cause;
    };

    explicit StateMachine(State initial) : _state(initial) {}

    StateMachine& Permit(State source, Trigger trigger, State destination) {
        _rules[{source, trigger}] = destination;
        return *this;
    }

    /// The trigger is accepted in that state and does nothing.
    StateMachine& Ignore(State source, Trigger trigger) {
        _rules[{source, trigger}] = std::nullopt;
        return *this;
    }

    /// Every trigger without a rule does nothing, in place of raising an error.
    StateMachine& IgnoreUnpermitted() {
        _ignoreUnpermitted = true;
        return *this;
    }

    /// Runs after the state has changed and before `Fire` returns.
    void OnTransitionCompleted(std::function<void(Transition)> callback) { _completed = std::move(callback); }

    State Current() const { return _state; }

    /// A trigger fired from inside the callback waits until that has returned.
    void Fire(Trigger trigger) {
        _queue.push_back(trigger);
        if (_queue.size() > 1) return;
        try {
            for (; !_queue.empty(); _queue.pop_front()) Apply(_queue.front());
        } catch (...) {
            _queue.clear();
            throw;
        }
    }

private:
    void Apply(Trigger trigger) {
        const auto rule = _rules.find({_state, trigger});
        if (rule == _rules.end() && !_ignoreUnpermitted)
            throw std::logic_error(fmt::format("Trigger {} is not permitted in state {}", trigger, _state));
        if (rule == _rules.end() || !rule->second) return;
        const State source = std::exchange(_state, *rule->second);
        if (_completed) _completed({source, _state, trigger});
    }

    State _state;
    std::map<std::pair<State, Trigger>, std::optional<State>> _rules;
    std::deque<Trigger> _queue;
    std::function<void(Transition)> _completed;
    bool _ignoreUnpermitted = false;
};

} // namespace qd
