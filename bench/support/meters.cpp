/*
 * Times frames and samples resident memory. FrameMeter stamps each swap on the thread that signals
 * it, then asks for the next frame on its own thread, so the window keeps drawing even when
 * nothing moves. One mutex guards the stamps and the actions waiting for a frame, as two threads
 * may meet there.
 */
#include "support/meters.h"

#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <fstream>

namespace qd::bench {

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

long long EpochNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double MillisecondsSinceEpochNanoseconds(long long launchedAt) {
    return static_cast<double>(EpochNanoseconds() - launchedAt) / 1e6;
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Takes a copy, because nth_element reorders it. An even count gives the upper of the two middle
// values.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

FrameMeter::FrameMeter(QQuickWindow& window) : _window(window) {
    // Swaps happen on the render thread; the next frame is asked for on the main thread.
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { Swapped(); }, Qt::DirectConnection);
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            _window.update();
            std::vector<std::function<void()>> actions;
            {
                const std::scoped_lock lock(_mutex);
                // Taken out under the lock but run after it, so that an action can call
                // AfterNextFrame itself; what it adds waits for a later swap.
                actions.swap(_afterNext);
            }
            for (const auto& action : actions) action();
        },
        Qt::QueuedConnection);
    // The first request; each swap then asks for the next.
    window.update();
}

void FrameMeter::Swapped() {
    const std::scoped_lock lock(_mutex);
    _swaps.push_back(Clock::now());
}

void FrameMeter::Restart() {
    const std::scoped_lock lock(_mutex);
    _swaps.clear();
}

std::vector<double> FrameMeter::FrameTimes() const {
    const std::scoped_lock lock(_mutex);
    std::vector<double> times;
    // One time fewer than swaps: stamps at 0, 16 and 33 ms give 16 and 17.
    for (std::size_t i = 1; i < _swaps.size(); ++i) times.push_back(Milliseconds(_swaps[i] - _swaps[i - 1]));
    return times;
}

int FrameMeter::SwapCount() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_swaps.size());
}

void FrameMeter::AfterNextFrame(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _afterNext.push_back(std::move(action));
}

MemoryMeter::MemoryMeter() {
    auto* const timer = new QTimer(this);
    // Sampled every 50 ms while the event loop runs, so a shorter peak can go unseen.
    timer->callOnTimeout([this] { _peak = std::max(_peak, ResidentMiB()); });
    timer->start(50);
    Restart();
}

} // namespace qd::bench
