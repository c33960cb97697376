#pragma once

#include <exception>
#include <functional>
#include <string>

namespace qd {

class Owner;

enum class LogType { Log, Warning, Error, Exception };

/// The process's console. Qt's own messages arrive here too. Usable from any thread.
namespace Console {

using Listener = std::function<void(LogType, const std::string& message)>;

void Write(LogType type, const std::string& message);

/// The listener runs on the thread that wrote the message.
void Listen(Owner& owner, Listener listener);

/// Plain messages reach standard error only when verbose; the other kinds always do.
void SetVerbose(bool verbose);

void CaptureQtMessages();

} // namespace Console

std::string Describe(const std::exception_ptr& error);

/// Writes an error that nobody handles to the console, as `LogType::Exception`.
void ReportException(const std::exception_ptr& error);

/// Runs an action that Qt calls, where an exception must not escape.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

} // namespace qd
