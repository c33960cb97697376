#pragma once

#include <string>

#include "platform/runtime/clock.h"

namespace qd {

/// The device's local notifications.
class INotificationsProvider {
public:
    virtual ~INotificationsProvider() = default;

    virtual void CancelAll() = 0;
    virtual void RequestPermissions() = 0;
    virtual bool ArePermissionsGranted() const = 0;
    /// `deliveryTime` is by the device's clock. Nothing is shown without the permission.
    virtual void ScheduleNew(std::string title, std::string message, DateTime deliveryTime) = 0;
};

} // namespace qd
