/*
 * Links coroutines to the result they wait for and to the owner that may end them. A waiting
 * routine is parked in the task's state, and `Finish` resumes it; releasing the owner destroys it
 * if parked, or marks it cancelled if running.
 */
#include "platform/runtime/task.h"

#include "platform/runtime/console.h"

namespace qd::detail {

TaskStateBase::~TaskStateBase() {
    if (_error && !_errorObserved) ReportException(_error);
}

void TaskStateBase::Finish() {
    _done = true;
    // Waiters are weak and their handle is cleared on destruction, so one that ended meanwhile,
    // even through an earlier waiter in this loop, is passed over.
    for (const auto& waiter : std::exchange(_waiters, {})) {
        if (const auto routine = waiter.lock(); routine && routine->Handle) {
            routine->Running = true;
            routine->Handle.resume();
        }
    }
}

// True leaves the coroutine suspended or destroyed; false lets it go on at once, as the result is
// already there.
bool TaskStateBase::Suspend(const std::shared_ptr<Routine>& routine) {
    if (routine->Cancelled) {
        routine->Handle.destroy();
        return true;
    }
    if (_done) return false;
    routine->Running = false;
    _waiters.push_back(routine);
    return true;
}

void TaskStateBase::RethrowError() {
    if (!_error) return;
    _errorObserved = true;
    std::rethrow_exception(_error);
}

PromiseBase::PromiseBase(Owner& owner, std::shared_ptr<TaskStateBase> state) : State(std::move(state)) {
    Self->Ticket = owner.OnRelease([routine = Self] {
        // One that ends its own owner runs on to its next wait, and is destroyed there.
        if (routine->Running) routine->Cancelled = true;
        else std::exchange(routine->Handle, {}).destroy();
    });
}

PromiseBase::~PromiseBase() {
    Self->Handle = {};
    // A finished coroutine takes its cleanup back, so a long-lived owner does not collect them.
    Self->Ticket.Withdraw();
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> handle) noexcept {
    // Moved out first because destroying the frame destroys this awaiter too. The coroutine's
    // locals are thus gone before any waiter resumes.
    const auto state = std::move(State);
    handle.destroy();
    state->Finish();
}

} // namespace qd::detail
