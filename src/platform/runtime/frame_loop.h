#pragma once

#include <map>
#include <memory>

#include "platform/runtime/signal_hub.h"
#include "platform/runtime/timers.h"

class QObject;
class QTimer;

namespace qd {

/// Steps the timers and per-frame actions of the thread that made it, without forcing a repaint.
/// A frame is: due timers in due order, then the updates, then the late updates. Most code uses timers.h.
class FrameLoop : public Owner {
public:
    explicit FrameLoop(const IClock& clock);
    ~FrameLoop();

    static FrameLoop& Current();

    /// Lets the thread's Qt event loop step this one from now on, at the target frame rate.
    void Start();
    void Step();
    /// At least this many frames a second, while the loop is started.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _targetFrameRate; }

    void Schedule(Owner& owner, Seconds delay, Action action);
    void OnUpdate(Owner& owner, Action action);
    void OnLateUpdate(Owner& owner, Action action);

    /// A function that any thread may call, also after the loop's end, to run an action on the loop's thread.
    std::function<void(Action)> Mailbox() const;

    const IClock& Clock() const { return _clock; }
    Seconds Elapsed() const { return _elapsed; }
    Seconds Delta() const { return _delta; }

private:
    struct Timer {
        Action Run;
        Ticket OwnerTicket;
    };
    using TimerKey = std::pair<Seconds, std::uint64_t>;
    struct Receiver;

    void RunDueTimers();

    const IClock& _clock;
    const Seconds _start;
    Seconds _elapsed{};
    Seconds _delta{};
    std::map<TimerKey, Timer> _timers;
    std::uint64_t _nextTimerId = 0;
    int _targetFrameRate = 60;
    QTimer* _timer = nullptr;
    const std::shared_ptr<detail::SignalHub> _update = std::make_shared<detail::SignalHub>();
    const std::shared_ptr<detail::SignalHub> _lateUpdate = std::make_shared<detail::SignalHub>();
    const std::shared_ptr<Receiver> _receiver;
};

} // namespace qd
