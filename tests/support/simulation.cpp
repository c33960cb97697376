/*
 * Moves game time in steps and, around each step, lets real work finish at no cost in game time.
 * `Step`, `Run`, `Skip` and `RunUntil` all come down to `Advance`, which settles, moves the clock,
 * steps the frame loop and the animations, settles again and reports the frame. Console messages
 * are recorded and judged as they come in, under a mutex shared with the methods that allow or
 * count them.
 */
#include "support/simulation.h"

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QVariantAnimation>
#include <gtest/gtest.h>
#include <mutex>

#include "platform/runtime/console.h"
#include "platform/runtime/worker.h"

namespace qd {
namespace {

// Takes the place of Qt's own animation driver, so that QML animations move with the stepped clock
// and stand still between frames.
class SteppedAnimations final : public QAnimationDriver {
public:
    explicit SteppedAnimations(const IClock& clock) : _clock(clock) {
        install();
        _heartbeat.setStartValue(0);
        _heartbeat.setEndValue(1);
        _heartbeat.setLoopCount(-1);
        _heartbeat.start();
    }

    // Rounds the whole time since the start, not each frame, so no error adds up: frames of 1/30 s
    // give 33, 67 and 100.
    qint64 elapsed() const override { return std::chrono::round<TimeSpan>(_clock.Elapsed() - _startedAt).count(); }

private:
    void start() override {
        _startedAt = _clock.Elapsed();
        QAnimationDriver::start();
    }

    const IClock& _clock;
    Seconds _startedAt{};
    /// With only pauses and `Timer`s running, Qt would stop the driver and wait for them in real time.
    QVariantAnimation _heartbeat;
};

// Warnings are faults only when they match one of these patterns; they are handled first because
// the last line would count every one of them.
bool IsFault(LogType type, const std::string& message) {
    if (type == LogType::Warning)
        return message.contains(".qml") || message.starts_with("Q") || message.contains("Translation for term");
    return type != LogType::Log;
}

} // namespace

struct Simulation::Surroundings {
    explicit Surroundings(const IClock& clock) : Animations(clock) {}

    SteppedAnimations Animations;
    QTemporaryDir Folder;
    std::mutex Mutex;
    std::vector<std::string> Messages;
    std::vector<std::string> Allowed;
    bool AllowsLoggedErrors = false;
};

Simulation::Simulation() : _surroundings(std::make_unique<Surroundings>(_clock)) {
    Console::Listen(*this, [&seen = *_surroundings](LogType type, const std::string& message) {
        const std::scoped_lock lock(seen.Mutex);
        // Recorded before it is judged, so `CountMessages` also counts messages that are allowed.
        seen.Messages.push_back(message);
        if (seen.AllowsLoggedErrors && type == LogType::Error && message.starts_with('[')) return;
        const auto allows = [&](const std::string& text) { return message.contains(text); };
        if (IsFault(type, message) && std::ranges::none_of(seen.Allowed, allows))
            ADD_FAILURE() << "Unexpected message: " << message;
    });
}

// Pool threads finish first, as they may still log or post. `Release` comes while the surroundings
// exist, because the console listener refers to them and the base class is destroyed only after
// the members.
Simulation::~Simulation() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Release();
}

void Simulation::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Advance(FramePeriod);
}

void Simulation::Run(Seconds span) {
    // Rounds up to whole frames: 0.05 s is 1.5 frames and takes 2. The small deduction keeps a
    // rounding error just above a whole number from costing an extra frame.
    Step(static_cast<int>(std::ceil(span / FramePeriod - 1e-6)));
}

void Simulation::Skip(Seconds span) {
    Advance(span);
}

void Simulation::Pass(Seconds span) {
    // Moves the clock alone: no settling, no animation step and no `FrameEnded`.
    _clock.Advance(span);
}

bool Simulation::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    const Seconds end = _clock.Elapsed() + limit;
    // The condition is tested before the first frame and once more after the last, so even a limit
    // of zero gives it one chance.
    for (Settle(); !condition(); Step())
        if (_clock.Elapsed() >= end) return false;
    return true;
}

void Simulation::AllowError(std::string text) {
    const std::scoped_lock lock(_surroundings->Mutex);
    _surroundings->Allowed.push_back(std::move(text));
}

void Simulation::AllowLoggedErrors() {
    const std::scoped_lock lock(_surroundings->Mutex);
    _surroundings->AllowsLoggedErrors = true;
}

int Simulation::CountMessages(std::string_view text) const {
    const std::scoped_lock lock(_surroundings->Mutex);
    return static_cast<int>(std::ranges::count_if(_surroundings->Messages,
                                                  [&](const std::string& message) { return message.contains(text); }));
}

std::filesystem::path Simulation::Folder(const std::string& name) const {
    const auto folder = std::filesystem::path(_surroundings->Folder.path().toStdString()) / name;
    std::filesystem::create_directories(folder);
    return folder;
}

void Simulation::Advance(Seconds span) {
    Settle();
    _clock.Advance(span);
    // The clock has moved by now, so the loop sees the new time, and the animations follow the
    // loop within the same frame.
    _loop.Step();
    if (_surroundings->Animations.isRunning()) _surroundings->Animations.advance();
    Settle();
    FrameEnded.Execute();
}

void Simulation::Settle() {
    const QDeadlineTimer deadline(60s);
    while (!deadline.hasExpired()) {
        // Deferred deletions are sent explicitly, as processing events alone can leave them for an
        // outer event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Read first: work that ends on another thread has posted its result by the time its mark goes.
        const bool wasPending = PendingWork::Any();
        if (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) continue;
        // Work seen pending before the events were processed may have posted its result since, so
        // another round is needed even if nothing is pending now.
        if (!wasPending && !PendingWork::Any()) return;
        QThread::usleep(200);
    }
    throw std::runtime_error("Work is still pending after a minute of real time");
}

std::string TestView(const std::string& relativePath) {
    // Follows `shipped` to its real place and takes the `tests` folder beside it: a link to
    // /a/assets gives /a/tests. It throws if `shipped` does not exist.
    const auto assets = std::filesystem::canonical(QCoreApplication::applicationDirPath().toStdString() + "/shipped");
    return "file://" + (assets.parent_path() / "tests" / relativePath).string();
}

} // namespace qd
