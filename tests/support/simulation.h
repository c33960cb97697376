#pragma once

#include <filesystem>

#include "platform/runtime/command.h"
#include "platform/runtime/frame_loop.h"

namespace qd {

class SteppedClock final : public IClock {
public:
    Seconds Elapsed() const override { return _elapsed; }
    DateTime UtcNow() const override { return AddSeconds(_start, _elapsed.count()); }
    void Advance(Seconds span) { _elapsed += span; }
    /// Moves the wall clock, and only that, as a user or a time server may.
    void ShiftWallClock(Seconds shift) { _start += std::chrono::duration_cast<TimeSpan>(shift); }

private:
    // A Wednesday noon, far from the turn of a day or a week.
    DateTime _start = std::chrono::sys_days(std::chrono::year(2027) / 1 / 6) + 12h;
    Seconds _elapsed{};
};

/// The first object of a test: a frame loop on a stepped clock that also drives QML animations. Between frames it
/// lets sockets and workers finish, so that they take no game time. A QML warning, or an error or exception on the
/// console, fails the test unless it was expected.
class Simulation : public Owner {
public:
    static constexpr Seconds FramePeriod{1.0 / 30};

    Simulation();
    ~Simulation();

    void Step(int frames = 1);
    void Run(Seconds span);
    /// Lets the whole span pass within one frame, as when the device sleeps.
    void Skip(Seconds span);
    /// Lets time pass with no frame of the loop, as the screen may draw between two of them.
    void Pass(Seconds span);
    /// Steps until the condition holds; false when it does not within `limit` of game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// Steps until the task is done, and gives its result or throws its error.
    template <class T>
    T Await(Task<T> task, Seconds limit = 30s) {
        if (!RunUntil([&] { return task.IsDone(); }, limit)) throw std::runtime_error("The task did not finish");
        return task.await_resume();
    }

    /// Moves the wall clock by the span, forward or back; the loop's own time goes on as before.
    void ShiftWallClock(Seconds shift) { _clock.ShiftWallClock(shift); }

    /// Errors that contain this text no longer fail the test.
    void AllowError(std::string text);
    /// Logged errors no longer fail the test; exceptions, QML warnings and missing terms still do.
    void AllowLoggedErrors();
    /// How many console messages so far contain the text.
    int CountMessages(std::string_view text) const;

    /// An empty folder that goes with the simulation; the same name gives the same folder.
    std::filesystem::path Folder(const std::string& name) const;

    /// After each frame, once everything has settled.
    Command<> FrameEnded;

private:
    struct Surroundings;

    void Settle();
    void Advance(Seconds span);

    SteppedClock _clock;
    FrameLoop _loop{_clock};
    std::unique_ptr<Surroundings> _surroundings;
};

/// The URL of a file under tests/, for a scene whose view belongs to a test.
std::string TestView(const std::string& relativePath);

} // namespace qd
