/*
 * Passes messages from the program, from Qt and from unhandled exceptions through one `Write`,
 * which prints to standard error and then calls the registered listeners. One lock covers both the
 * list and the calls, so messages from different threads never interleave.
 */
#include "platform/runtime/console.h"

#include <QString>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/runtime/owner.h"

namespace qd {
namespace {

struct Listeners {
    // Recursive, because listeners run with the lock held and may themselves write or change the
    // list on the same thread.
    std::recursive_mutex Mutex;
    std::vector<std::shared_ptr<Console::Listener>> All;
};

Listeners& TheListeners() {
    // Never destroyed: Qt may still write while statics are torn down.
    static auto* const listeners = new Listeners;
    return *listeners;
}

std::atomic<bool> isVerbose = false;

LogType ToLogType(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg: return LogType::Log;
    case QtWarningMsg: return LogType::Warning;
    default: return LogType::Error;
    }
}

} // namespace

void Console::Write(LogType type, const std::string& message) {
    auto& listeners = TheListeners();
    const std::scoped_lock lock(listeners.Mutex);
    if (type != LogType::Log || isVerbose) std::fprintf(stderr, "%s\n", message.c_str());
    // Loops over a copy, so that a listener can add or remove listeners meanwhile. One removed
    // during the pass still gets this message.
    for (const auto& listener : std::vector(listeners.All)) (*listener)(type, message);
}

void Console::Listen(Owner& owner, Listener listener) {
    const auto entry = std::make_shared<Listener>(std::move(listener));
    const std::scoped_lock lock(TheListeners().Mutex);
    TheListeners().All.push_back(entry);
    // The shared pointer identifies the registration, since `std::function` objects cannot be
    // compared with each other.
    owner.OnRelease([entry] {
        const std::scoped_lock removalLock(TheListeners().Mutex);
        std::erase(TheListeners().All, entry);
    });
}

void Console::SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void Console::CaptureQtMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        Write(ToLogType(type), message.toStdString());
    });
}

// Rethrowing is how the type behind the pointer is found; the pointer must not be null.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void ReportException(const std::exception_ptr& error) {
    Console::Write(LogType::Exception, Describe(error));
}

} // namespace qd
