#pragma once

#include <filesystem>

#include "platform/runtime/owner.h"
#include "platform/services/notifications/notifications_provider.h"

namespace qd {

class Application;

/// Keeps reminders while the game runs, and shows each through the desktop's notification service, if there is one.
/// A desktop asks for no permission: the player's yes to the game's own prompt is kept in the profile.
class DesktopNotifications final : public INotificationsProvider {
public:
    explicit DesktopNotifications(const Application& application);

    void CancelAll() override { _scheduled.Release(); }
    void RequestPermissions() override;
    bool ArePermissionsGranted() const override { return _isGranted; }
    void ScheduleNew(std::string title, std::string message, DateTime deliveryTime) override;

private:
    const std::filesystem::path _permissionFile;
    bool _isGranted;
    Owner _scheduled;
};

} // namespace qd
