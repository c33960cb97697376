#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/owner.h"

namespace qd {

/// The value of a command or task that carries none.
struct Unit {};

namespace detail {

/// A coroutine as its owner and the tasks it waits for see it.
struct Routine {
    std::coroutine_handle<> Handle;
    Owner::Ticket Ticket;
    bool Running = true;
    bool Cancelled = false;
};

class TaskStateBase {
public:
    ~TaskStateBase();

    bool IsDone() const { return _done; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void Finish();
    /// Whether the routine stays suspended; one whose owner has ended is destroyed here.
    bool Suspend(const std::shared_ptr<Routine>& routine);
    void RethrowError();

private:
    std::vector<std::weak_ptr<Routine>> _waiters;
    std::exception_ptr _error;
    bool _done = false;
    bool _errorObserved = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, Unit, T>> Value;
};

template <class... Parameters>
Owner& OwnerAmong(Parameters&... parameters) {
    Owner* owner = nullptr;
    if constexpr ((std::same_as<Parameters, Owner> || ...)) {
        (
            [&] {
                if constexpr (std::same_as<Parameters, Owner>) owner = &parameters;
            }(),
            ...);
    } else {
        owner = []<class Self>(Self& self, auto&...) -> Owner* {
            static_assert(std::derived_from<Self, Owner> && !std::is_const_v<Self>,
                          "A coroutine is a non-const member of an Owner, or takes an Owner& parameter");
            return &self;
        }(parameters...);
    }
    return *owner;
}

class PromiseBase {
public:
    PromiseBase(Owner& owner, std::shared_ptr<TaskStateBase> state);
    ~PromiseBase();

    /// Frees the coroutine's locals before those who wait for it go on.
    struct FinalAwaiter : std::suspend_always {
        std::shared_ptr<TaskStateBase> State;
        void await_suspend(std::coroutine_handle<> handle) noexcept;
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, State}; }
    void unhandled_exception() { State->SetError(std::current_exception()); }

    const std::shared_ptr<Routine> Self = std::make_shared<Routine>();
    const std::shared_ptr<TaskStateBase> State;
};

template <class T>
struct ReturningPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<TaskState<T>&>(*State).Value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

} // namespace detail

/// Work that has already started. Await it for its result, or drop it and it runs on by itself; an error that
/// nobody awaits is reported. A coroutine belongs to its `Owner&` parameter if it has one, else to `*this`;
/// when that owner ends it is destroyed, never resumed. Take every other parameter by value.
template <class T = void>
class Task {
public:
    struct promise_type : detail::ReturningPromise<T> {
        template <class... Parameters>
        promise_type(Parameters&... parameters)
            : detail::ReturningPromise<T>(detail::OwnerAmong(parameters...), std::make_shared<detail::TaskState<T>>()) {
        }

        Task get_return_object() {
            this->Self->Handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(std::static_pointer_cast<detail::TaskState<T>>(this->State));
        }
    };

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }

    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return _state->Suspend(waiter.promise().Self);
    }

    T await_resume() const {
        _state->RethrowError();
        if constexpr (!std::is_void_v<T>) return *_state->Value;
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

/// Turns a callback into a task. Copies share the result; only the first result counts.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    void Complete(std::conditional_t<std::is_void_v<T>, Unit, T> value = {}) const {
        if (_state->IsDone()) return;
        _state->Value.emplace(std::move(value));
        std::shared_ptr(_state)->Finish();
    }

    void Fail(std::exception_ptr error) const {
        if (_state->IsDone()) return;
        _state->SetError(std::move(error));
        std::shared_ptr(_state)->Finish();
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

inline Task<> CompletedTask() {
    const Completion<> completion;
    completion.Complete();
    return completion.GetTask();
}

} // namespace qd
