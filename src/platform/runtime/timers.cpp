/*
 * Turns frame loop scheduling into one-shot timers, repeating timers and awaitable tasks. Delays,
 * frame counts and repeats all go through `After`, and a wait is a `Completion` that such a
 * callback completes.
 */
#include "platform/runtime/timers.h"

#include "platform/runtime/frame_loop.h"

namespace qd {
namespace {

// `due` is absolute, so lateness does not add up. With a period of 2, a shot due at 10 that runs
// at 10.5 is followed by 12; one that runs at 13 is followed by 15.
void Repeat(Owner& owner, Seconds due, Seconds period, std::shared_ptr<Action> action) {
    After(owner, due - Time::Elapsed(), [&owner, due, period, action] {
        const Seconds next = due + period > Time::Elapsed() ? due + period : Time::Elapsed() + period;
        // Arms the next shot first, as the action may end the owner.
        Repeat(owner, next, period, action);
        (*action)();
    });
}

} // namespace

void After(Owner& owner, Seconds delay, Action action) {
    FrameLoop::Current().Schedule(owner, delay, std::move(action));
}

void AfterFrames(Owner& owner, int frames, Action action) {
    // Each zero delay takes one frame, so 3 counts down 3, 2, 1 and then acts; 0 acts like 1.
    After(owner, 0s, [&owner, frames, action = std::move(action)] {
        if (frames > 1) AfterFrames(owner, frames - 1, action);
        else action();
    });
}

void Every(Owner& owner, Seconds period, Action action) {
    Repeat(owner, Time::Elapsed() + period, period, std::make_shared<Action>(std::move(action)));
}

void EveryFrame(Owner& owner, Action action) {
    FrameLoop::Current().OnUpdate(owner, std::move(action));
}

void EveryLateFrame(Owner& owner, Action action) {
    FrameLoop::Current().OnLateUpdate(owner, std::move(action));
}

Task<> Delay(Seconds delay) {
    const Completion<> completion;
    After(FrameLoop::Current(), delay, [completion] { completion.Complete(); });
    return completion.GetTask();
}

Task<> DelayFrames(int frames) {
    const Completion<> completion;
    AfterFrames(FrameLoop::Current(), frames, [completion] { completion.Complete(); });
    return completion.GetTask();
}

Task<> NextFrame() {
    return DelayFrames(1);
}

Task<> NextTurn() {
    const Completion<> completion;
    FrameLoop::Current().Mailbox()([completion] { completion.Complete(); });
    return completion.GetTask();
}

// The unnamed owner still matters: `OwnerAmong` picks it, so the loop ends with it.
Task<> WaitUntil(Owner&, std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

} // namespace qd
