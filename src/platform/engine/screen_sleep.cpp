/*
 * Asks the desktop's screen saver over D-Bus to hold off while the screen is to be kept awake. The
 * wish and the cookie of a granted request are kept apart, and `Update` brings the second into
 * line with the first, one request at a time.
 */
#include "platform/engine/screen_sleep.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "platform/runtime/console.h"

namespace qd {
namespace {

QDBusMessage CallOf(const QString& method) {
    const QString service = "org.freedesktop.ScreenSaver";
    return QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
}

/// Tests leave the desktop alone.
bool HasScreenSaver() {
    return !qEnvironmentVariableIsSet("QD_MUTE") && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") &&
           QDBusConnection::sessionBus().isConnected();
}

} // namespace

void ScreenSleep::KeepAwake(bool awake) {
    if (std::exchange(_isKeptAwake, awake) != awake && HasScreenSaver()) Update();
}

void ScreenSleep::Update() {
    // A change of mind while the screen saver answers is dealt with once the answer is in.
    if (_isAsking) return;
    // A held cookie means that a request is in force; handing it back is what ends that request.
    if (!_isKeptAwake && _cookie) {
        QDBusMessage call = CallOf("UnInhibit");
        call << *std::exchange(_cookie, std::nullopt);
        QDBusConnection::sessionBus().send(call);
    } else if (_isKeptAwake && !_cookie) {
        QDBusMessage call = CallOf("Inhibit");
        call << QString("Quendrel") << QString("A match is being played");
        _isAsking = true;
        // The watcher and its callback both hang on `_answers`, so an answer that arrives after
        // its end runs nothing.
        auto* const answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), &_answers);
        QObject::connect(answer, &QDBusPendingCallWatcher::finished, &_answers, [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            // Cleared before the error check, or a failed request would block every later
            // `Update`.
            _isAsking = false;
            const QDBusPendingReply<uint> reply = *call;
            if (reply.isError()) {
                Console::Write(LogType::Warning, "The screen may sleep: " + reply.error().message().toStdString());
                // Without a cookie nothing needs undoing, and the next change to awake asks again.
                return;
            }
            _cookie = reply.value();
            // If the wish was dropped while the answer was on its way, this returns the new cookie
            // at once.
            Update();
        });
    }
}

} // namespace qd
