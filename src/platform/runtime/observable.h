#pragma once

#include <tuple>

#include "platform/runtime/signal_hub.h"
#include "platform/runtime/timers.h"

namespace qd {
namespace detail {

/// Lets a handler take the value, the members of a combined value, or nothing.
template <class Function, class T, class... Leading>
decltype(auto) CallWith(Function& function, const T& value, Leading&... leading) {
    if constexpr (std::invocable<Function&, Leading&..., const T&>) return std::invoke(function, leading..., value);
    else if constexpr (std::invocable<Function&, Leading&...>) return std::invoke(function, leading...);
    else return std::apply([&](const auto&... parts) { return std::invoke(function, leading..., parts...); }, value);
}

Connector Skip(Connector source, int count);
Connector Take(Connector source, int count);
Connector ThrottleFirst(Connector source, Seconds window);
Connector Merge(Connector first, Connector second);

} // namespace detail

/// A stream of values, delivered synchronously in subscription order. It is a cheap handle: pass and return it
/// by value. An exception from a handler reaches whoever sent the value.
template <class T>
class Observable {
    using Next = std::shared_ptr<detail::Handler>;

public:
    explicit Observable(detail::Connector connect) : _connect(std::move(connect)) {}

    /// `handler` is a function, or a member function of `owner`; it takes the value or nothing.
    template <std::derived_from<Owner> O, class Function>
    void Subscribe(O& owner, Function handler) const {
        _connect(owner, [&owner, handler = std::move(handler)](const void* value) mutable {
            if constexpr (std::is_member_function_pointer_v<Function>) detail::CallWith(handler, Cast(value), owner);
            else (void)owner, detail::CallWith(handler, Cast(value));
        });
    }

    /// Sets `target`, a property, to every value.
    template <class Target>
    void Mirror(Owner& owner, Target& target) const {
        Subscribe(owner, [&target](const T& value) { target.Set(value); });
    }

    /// The first value that a subscriber would get now, a property's current one included.
    Task<T> Wait(Owner& owner) const {
        const Completion<T> completion;
        First().Subscribe(owner, [completion](const T& value) { completion.Complete(value); });
        return completion.GetTask();
    }

    template <class Predicate>
    Observable Where(Predicate predicate) const {
        return Chain<T>([predicate](Owner&, const T& value, const Next& next) {
            if (detail::CallWith(predicate, value)) (*next)(&value);
        });
    }

    Observable WhereEquals(T wanted) const {
        return Where([wanted](const T& value) { return value == wanted; });
    }

    /// Only true values, present optionals and non-null pointers.
    Observable WhereTrue() const {
        return Where([](const T& value) { return static_cast<bool>(value); });
    }

    /// The values of present optionals.
    auto Present() const {
        return WhereTrue().Select([](const T& value) { return *value; });
    }

    template <class Function>
    auto Select(Function function) const {
        using Result = std::remove_cvref_t<decltype(detail::CallWith(function, std::declval<const T&>()))>;
        return Chain<Result>([function](Owner&, const T& value, const Next& next) {
            const Result result = detail::CallWith(function, value);
            (*next)(&result);
        });
    }

    Observable DistinctUntilChanged() const {
        return Chain<T>([last = std::optional<T>()](Owner&, const T& value, const Next& next) mutable {
            if (last && *last == value) return;
            last = value;
            (*next)(&value);
        });
    }

    Observable Delay(Seconds delay) const {
        return Chain<T>([delay](Owner& owner, const T& value, const Next& next) {
            After(owner, delay, [value, next] { (*next)(&value); });
        });
    }

    Observable DelayFrames(int frames) const {
        return Chain<T>([frames](Owner& owner, const T& value, const Next& next) {
            AfterFrames(owner, frames, [value, next] { (*next)(&value); });
        });
    }

    /// The last value of a burst, once nothing has followed it for `quiet`.
    Observable Debounce(Seconds quiet) const {
        return Chain<T>(
            [quiet, timer = std::shared_ptr<Owner>()](Owner& owner, const T& value, const Next& next) mutable {
                if (timer) timer->Release();
                timer = owner.NewScope();
                After(*timer, quiet, [value, next] { (*next)(&value); });
            });
    }

    /// The first value of a burst; those within `window` of it are dropped.
    Observable ThrottleFirst(Seconds window) const { return Observable(detail::ThrottleFirst(_connect, window)); }
    Observable Skip(int count) const { return Observable(detail::Skip(_connect, count)); }
    Observable Take(int count) const { return Observable(detail::Take(_connect, count)); }
    Observable First() const { return Take(1); }
    Observable Merge(const Observable& other) const { return Observable(detail::Merge(_connect, other._connect)); }

private:
    static const T& Cast(const void* value) { return *static_cast<const T*>(value); }

    /// Each subscription gets its own copy of `step`, and so its own state.
    template <class Result, class Step>
    Observable<Result> Chain(Step step) const {
        return Observable<Result>([source = _connect, step](Owner& owner, detail::Handler handler) {
            // Shared, so that a delayed value reaches the very same handler, also after the source has gone.
            const auto next = std::make_shared<detail::Handler>(std::move(handler));
            source(owner, [&owner, step = step, next](const void* value) mutable { step(owner, Cast(value), next); });
        });
    }

    detail::Connector _connect;
};

/// The latest value of every source, once each has given one. Handlers take one parameter a source.
template <class... Ts>
Observable<std::tuple<Ts...>> CombineLatest(const Observable<Ts>&... sources) {
    return Observable<std::tuple<Ts...>>([sources...](Owner& owner, detail::Handler handler) {
        struct State {
            std::tuple<std::optional<Ts>...> Latest;
            detail::Handler Next;
        };
        const auto state = std::make_shared<State>(State{{}, std::move(handler)});
        const auto publish = [state](const std::optional<Ts>&... latest) {
            if (!(latest.has_value() && ...)) return;
            const std::tuple<Ts...> values(*latest...);
            state->Next(&values);
        };
        const auto follow = [&]<class T>(const Observable<T>& source, std::optional<T>& slot) {
            source.Subscribe(owner, [state, publish, &slot](const T& value) {
                slot.emplace(value);
                std::apply(publish, state->Latest);
            });
        };
        std::apply([&](std::optional<Ts>&... slots) { (follow(sources, slots), ...); }, state->Latest);
    });
}

} // namespace qd
