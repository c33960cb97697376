#pragma once

#include <QObject>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

class QQuickWindow;

namespace qd::bench {

using Clock = std::chrono::steady_clock;

/// Milliseconds between two moments.
double Milliseconds(Clock::duration span);
/// Milliseconds from the moment, given as nanoseconds of the realtime clock, to now: how a program measures its own
/// launch from the moment its parent started it.
double MillisecondsSinceEpochNanoseconds(long long launchedAt);
long long EpochNanoseconds();

/// The process's resident memory now, in MiB.
double ResidentMiB();

/// The median of the values; 0 for none.
double Median(std::vector<double> values);

/// Times the frames of a window. It asks for a new frame as soon as one is shown, so that the window draws as fast
/// as it can and a frame's time is the gap between two swaps: what the main thread and the renderer cost together.
class FrameMeter : public QObject {
public:
    explicit FrameMeter(QQuickWindow& window);

    /// Forgets the frames so far.
    void Restart();
    /// The gaps between the swaps since the last restart, in milliseconds.
    std::vector<double> FrameTimes() const;
    /// Calls the action on the main thread after the next swap.
    void AfterNextFrame(std::function<void()> action);
    int SwapCount() const;

private:
    void Swapped();

    QQuickWindow& _window;
    mutable std::mutex _mutex;
    std::vector<Clock::time_point> _swaps;
    std::vector<std::function<void()>> _afterNext;
};

/// Samples the resident memory every 50 ms and keeps the highest since the last restart.
class MemoryMeter : public QObject {
public:
    MemoryMeter();
    void Restart() { _peak = ResidentMiB(); }
    double PeakMiB() const { return _peak; }

private:
    double _peak = 0;
};

} // namespace qd::bench
