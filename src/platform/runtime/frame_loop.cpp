/*
 * Runs the frames of one thread: a `QTimer` calls `Step`, which fixes the frame's time, runs the
 * due timers and then emits the two update signals. Code in one frame therefore reads the same
 * `Elapsed`. Other threads reach the loop through `Mailbox`, whose actions arrive by the Qt event
 * loop, between steps and not at a set point of a frame.
 */
#include "platform/runtime/frame_loop.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/runtime/console.h"

namespace qd {
namespace {
thread_local FrameLoop* currentLoop = nullptr;
} // namespace

// Shared with the mailbox functions, so that the mutex outlives the loop. A null `Object` means
// that the loop has ended.
struct FrameLoop::Receiver {
    std::mutex Mutex;
    std::unique_ptr<QObject> Object = std::make_unique<QObject>();
};

FrameLoop::FrameLoop(const IClock& clock)
    : _clock(clock), _start(clock.Elapsed()), _receiver(std::make_shared<Receiver>()) {
    if (currentLoop) throw std::logic_error("This thread already has a frame loop");
    currentLoop = this;
}

FrameLoop::~FrameLoop() {
    // Release actions made by `Schedule` reach into `_timers`, so they must run while the members
    // still exist.
    Release();
    // The owners of the remaining timers may outlive the loop, and their release actions hold
    // `this`.
    for (auto& [key, timer] : _timers) timer.OwnerTicket.Withdraw();
    // Emptied under the lock, so that later mailbox calls do nothing. The object is destroyed
    // after unlocking, since dropping its queued actions may run code that calls a mailbox again.
    std::unique_lock lock(_receiver->Mutex);
    const auto object = std::move(_receiver->Object);
    lock.unlock();
    currentLoop = nullptr;
}

FrameLoop& FrameLoop::Current() {
    if (!currentLoop) throw std::logic_error("This thread has no frame loop");
    return *currentLoop;
}

void FrameLoop::Start() {
    _timer = new QTimer(_receiver->Object.get());
    _timer->setTimerType(Qt::PreciseTimer);
    _timer->callOnTimeout([this] { Step(); });
    // Whole milliseconds, rounded down: 60 frames a second gives 16 ms, or 62.5 frames.
    _timer->start(std::chrono::milliseconds(1000 / _targetFrameRate));
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = std::max(1, framesPerSecond);
    if (_timer) _timer->setInterval(std::chrono::milliseconds(1000 / _targetFrameRate));
}

void FrameLoop::Step() {
    const Seconds now = _clock.Elapsed() - _start;
    // With 2.000 s stored and 2.016 s now, the delta is 0.016 s. The first one counts from
    // construction.
    _delta = now - std::exchange(_elapsed, now);
    RunDueTimers();
    _update->Emit(nullptr, detail::SignalHub::OnError::Report);
    _lateUpdate->Emit(nullptr, detail::SignalHub::OnError::Report);
}

void FrameLoop::RunDueTimers() {
    // Keeps a wait of n whole frames from slipping to the next one by a rounding error.
    constexpr Seconds tolerance = 1us;
    // Keys are gathered before anything runs, so a timer scheduled by one of these actions waits
    // for a later frame, even with no delay.
    std::vector<TimerKey> due;
    for (const auto& [key, timer] : _timers) {
        if (key.first > _elapsed + tolerance) break;
        due.push_back(key);
    }
    for (const TimerKey& key : due) {
        // Empty when an earlier action of this frame released the timer's owner. Taking the node
        // out also keeps the action alive while it runs.
        auto timer = _timers.extract(key);
        if (!timer) continue;
        timer.mapped().OwnerTicket.Withdraw();
        Guarded(timer.mapped().Run);
    }
}

void FrameLoop::Schedule(Owner& owner, Seconds delay, Action action) {
    // The delay counts from the start of the frame, not from the call. The id keeps timers with
    // equal due times apart and in scheduling order.
    const TimerKey key{_elapsed + std::max(Seconds::zero(), delay), _nextTimerId++};
    _timers.emplace(key, Timer{std::move(action), owner.OnRelease([this, key] { _timers.extract(key); })});
}

void FrameLoop::OnUpdate(Owner& owner, Action action) {
    _update->Connect(owner, [action = std::move(action)](const void*) { action(); });
}

void FrameLoop::OnLateUpdate(Owner& owner, Action action) {
    _lateUpdate->Connect(owner, [action = std::move(action)](const void*) { action(); });
}

std::function<void(Action)> FrameLoop::Mailbox() const {
    return [receiver = _receiver](Action action) {
        // Held while posting, so that the receiver cannot be destroyed halfway.
        const std::scoped_lock lock(receiver->Mutex);
        if (!receiver->Object) return;
        QMetaObject::invokeMethod(
            receiver->Object.get(), [action = std::move(action)] { Guarded(action); }, Qt::QueuedConnection);
    };
}

DateTime Time::UtcNow() {
    return FrameLoop::Current().Clock().UtcNow();
}

// The result carries wall time in a UTC type: 12:00 UTC at an offset of 7200 s becomes 14:00. It
// must not be compared with `UtcNow`.
DateTime Time::LocalNow() {
    const DateTime now = UtcNow();
    const int offset = QDateTime::fromMSecsSinceEpoch(now.time_since_epoch().count()).offsetFromUtc();
    return now + std::chrono::seconds(offset);
}

Seconds Time::Elapsed() {
    return FrameLoop::Current().Elapsed();
}

float Time::Delta() {
    return static_cast<float>(FrameLoop::Current().Delta().count());
}

} // namespace qd
