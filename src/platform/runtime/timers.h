#pragma once

#include <functional>

#include "platform/runtime/clock.h"
#include "platform/runtime/task.h"

/// Timers and waits on the calling thread's frame loop. None fires in the frame in which it was made.
namespace qd {

using Action = std::function<void()>;

void After(Owner& owner, Seconds delay, Action action);
void AfterFrames(Owner& owner, int frames, Action action);
/// First after one period; a period that was slept through is not made up for.
void Every(Owner& owner, Seconds period, Action action);
void EveryFrame(Owner& owner, Action action);
/// After every `EveryFrame` action of the same frame.
void EveryLateFrame(Owner& owner, Action action);

Task<> Delay(Seconds delay);
Task<> DelayFrames(int frames);
Task<> NextFrame();
/// After the events that are already queued on the thread, without waiting for the next frame.
Task<> NextTurn();
/// Checks at once, then once a frame.
Task<> WaitUntil(Owner& owner, std::function<bool()> condition);

} // namespace qd
