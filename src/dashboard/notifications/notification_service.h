/*
 * Declares the service that schedules local reminders and attaches the push handlers. Initialize
 * connects it to its inputs, and from then on RescheduleAll is the common path by which a change
 * reaches the device. Its collaborators are held by reference and must outlive it.
 */
#pragma once

#include "dashboard/notifications/notifications_model.h"
#include "domain/backend/connections.h"

namespace qd {

struct GamePreferencesRepository;
class IAnalytics;
class INotificationsProvider;
class IPushMessaging;
class ITimeProvider;
class Random;
struct DropContainersModel;

/// Reminders of inactivity, unlocked packs and live events. The whole schedule is rebuilt when an input changes.
class NotificationService : public Owner {
public:
    NotificationService(INotificationsProvider& provider, IPushMessaging& push, const NotificationsSettings& settings,
                        NotificationsModel& model, DropContainersModel& containers, GameConnectionModel& connections,
                        GamePreferencesRepository& preferences, IAnalytics& analytics, ITimeProvider& time,
                        Random& random)
        : _provider(provider), _push(push), _settings(settings), _model(model), _containers(containers),
          _connections(connections), _preferences(preferences), _analytics(analytics), _time(time), _random(random) {}

    void Initialize();
    void RequestPermissions();
    bool ArePermissionsGranted() const;
    // Safe to repeat at will is not the point of the separate Schedule methods: they only add, so
    // calling one alone leaves older reminders of its kind in place.
    void RescheduleAll();
    void CancelAll();
    void ScheduleInactivity();
    void ScheduleDropContainers();
    void ScheduleLiveEvents();
    // Does nothing while the device has not granted permission, or when the kind has no text.
    void ScheduleNotification(const NotificationTypeConfig& kind, DateTime deliveryTime);
    void OnGrantPermissions();

private:
    void AskTheDevice();
    void AttachPushHandlers();
    void FollowEvents(const EventListConnectionPtr& connection);
    DateTime ToDeviceTime(DateTime trustedTime) const;

    INotificationsProvider& _provider;
    IPushMessaging& _push;
    // Held by reference, so texts that arrive later are used from the next rebuild on.
    const NotificationsSettings& _settings;
    NotificationsModel& _model;
    DropContainersModel& _containers;
    GameConnectionModel& _connections;
    GamePreferencesRepository& _preferences;
    IAnalytics& _analytics;
    ITimeProvider& _time;
    Random& _random;
    /// The push handlers are attached.
    bool _permissionsRequested = false;
    // Separate owners let each group of subscriptions be released and renewed while those tied to
    // the service itself stay.
    Owner _pushHandlers;
    Owner _eventListSubscription;
};

} // namespace qd
