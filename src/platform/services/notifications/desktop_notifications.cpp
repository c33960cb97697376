/*
 * Keeps reminders as timers of the running process and hands each due one to the session bus as a
 * freedesktop notification. The permission is a marker file in the profile: finding it at
 * construction grants the permission, and a request creates it. Reminders can be scheduled without
 * the permission, because the flag is read when a timer fires, not when it is set.
 */
#include "platform/services/notifications/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <fstream>

#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/timers.h"

namespace qd {
namespace {

void Show(const std::string& title, const std::string& message) {
    Console::Write(LogType::Log, "Notification: " + title + ": " + message);
    // The log line above is written even when muted. Without the bus address there is no session
    // bus to call.
    if (qEnvironmentVariableIsSet("QD_MUTE") || !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;

    const QString service = "org.freedesktop.Notifications";
    constexpr uint replacesNone = 0;
    constexpr int defaultTimeout = -1;
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    call << QString("Quendrel") << replacesNone << QString() << QString::fromStdString(title)
         << QString::fromStdString(message) << QStringList() << QVariantMap() << defaultTimeout;
    // Queues the message without waiting for a reply, so a slow notification service does not hold
    // up the game.
    QDBusConnection::sessionBus().send(call);
}

} // namespace

DesktopNotifications::DesktopNotifications(const Application& application)
    : _permissionFile(application.ProfileFolder() / "notifications_allowed"),
      _isGranted(std::filesystem::exists(_permissionFile)) {}

void DesktopNotifications::RequestPermissions() {
    _isGranted = true;
    // Should this fail, the game asks for the permission again at its next start.
    std::ofstream{_permissionFile};
}

void DesktopNotifications::ScheduleNew(std::string title, std::string message, DateTime deliveryTime) {
    After(_scheduled, deliveryTime - Time::UtcNow(), [this, title = std::move(title), message = std::move(message)] {
        if (_isGranted) Show(title, message);
    });
}

} // namespace qd
