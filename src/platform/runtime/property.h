#pragma once

#include <string>
#include <variant>

#include "platform/runtime/command.h"

namespace qd {
namespace detail {

template <class T>
concept StandardContainer = requires { typename T::allocator_type; } && !std::same_as<T, std::string>;

template <class T>
bool IsSameValue(const T& a, const T& b) {
    if constexpr (StandardContainer<T> || !std::equality_comparable<T>) return false;
    else return a == b;
}

template <class... Ts>
bool IsSameValue(const std::variant<Ts...>& a, const std::variant<Ts...>& b) {
    return a.index() == b.index() && std::visit([&]<class T>(const T& x) { return IsSameValue(x, std::get<T>(b)); }, a);
}

template <class T>
bool IsSameValue(const std::optional<T>& a, const std::optional<T>& b) {
    return a && b ? IsSameValue(*a, *b) : a.has_value() == b.has_value();
}

} // namespace detail

/// A value that gives itself to each new subscriber and then every change. An equal value is dropped; pointers
/// compare by identity, and a list, a map or a record without `==` always counts as new.
/// A `const Property&` is the read-only form.
template <class T>
class Property : public Observable<T> {
    struct State {
        T Value;
        std::shared_ptr<detail::SignalHub> Hub = std::make_shared<detail::SignalHub>();
    };

public:
    Property() : Property(T{}) {}
    explicit Property(T initial) : Property(std::in_place, std::make_shared<State>(std::move(initial))) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const T& Value() const { return _state->Value; }

    void Set(T value) {
        if (!detail::IsSameValue(_state->Value, value)) ForceSet(std::move(value));
    }

    /// Notifies even when the value is equal.
    void ForceSet(T value) {
        _state->Value = value;
        _state->Hub->Emit(&value);
    }

    /// Publishes the current value again.
    void Notify() { ForceSet(Value()); }

    /// For changing the value in place without telling anybody.
    T& EditSilently() { return _state->Value; }

private:
    Property(std::in_place_t, std::shared_ptr<State> state)
        : Observable<T>([state](Owner& owner, detail::Handler handler) {
              const T current = state->Value;
              state->Hub->Connect(owner, std::move(handler), &current);
          }),
          _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

} // namespace qd
