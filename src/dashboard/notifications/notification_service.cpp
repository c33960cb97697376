/*
 * Keeps the device's scheduled reminders in step with the game state. Instead of changing single
 * reminders, any relevant change cancels all of them and schedules inactivity, pack and event
 * reminders anew. Push messaging is separate: its handlers are attached at start if the player has
 * enabled notifications, or later when permission is requested.
 */
#include "dashboard/notifications/notification_service.h"

#include "domain/containers/drop_containers_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/logging/logger.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/text/localization.h"
#include "foundation/time/time_provider.h"
#include "platform/runtime/random.h"
#include "platform/services/notifications/notifications_provider.h"
#include "platform/services/notifications/push_messaging.h"

namespace qd {
namespace {

using Localization::GetTranslation;

const Logger Log = Logging::GetLog("NotificationService");

} // namespace

void NotificationService::Initialize() {
    // Subscribed before anything else, because AskTheDevice at the end of this method may execute
    // this very command.
    _model.OnPermissionGranted.Subscribe(*this, &NotificationService::OnGrantPermissions);
    RescheduleAll();
    if (_preferences.NotificationsEnabled.Value()) AttachPushHandlers();
    CombineLatest(_containers.LockAbleContainers.Present(), _containers.OpenReadyContainers.Present())
        .Subscribe(*this, &NotificationService::RescheduleAll);
    // The connection can be replaced during the run, so the event list is followed anew for each
    // one.
    _connections.EventListConnection.WhereTrue().Subscribe(*this, &NotificationService::FollowEvents);
    if (_preferences.NotificationsEnabled.Value()) AskTheDevice();
}

void NotificationService::RequestPermissions() {
    AttachPushHandlers();
    AskTheDevice();
}

void NotificationService::AskTheDevice() {
    if (ArePermissionsGranted()) return;
    // The device's answer is not awaited: what follows holds whether the player then allows or refuses.
    _provider.RequestPermissions();
    // Leads to OnGrantPermissions, which rebuilds the schedule and reports to analytics.
    _model.OnPermissionGranted.Execute();
}

void NotificationService::OnGrantPermissions() {
    RescheduleAll();
    _analytics.SendNotificationsPermissionGranted();
}

bool NotificationService::ArePermissionsGranted() const {
    return _provider.ArePermissionsGranted();
}

void NotificationService::AttachPushHandlers() {
    _permissionsRequested = true;
    // Drops handlers from an earlier call, as both Initialize and RequestPermissions can come
    // here; otherwise each message would be logged twice.
    _pushHandlers.Release();
    _push.TokenReceived.Subscribe(_pushHandlers, [] { Log.Debug("Received a registration token"); });
    _push.MessageReceived.Subscribe(
        _pushHandlers, [](const std::string& sender) { Log.Debug("Received a new message from: {}", sender); });
    _push.RegisterToken();
}

void NotificationService::FollowEvents(const EventListConnectionPtr& connection) {
    // Ends the subscription to the previous connection, so only the latest event list causes
    // rebuilds.
    _eventListSubscription.Release();
    // Waits for a second without updates, so a burst of list changes causes one rebuild rather
    // than many.
    connection->EventListState().WhereTrue().Debounce(1s).Subscribe(_eventListSubscription,
                                                                    [this] { RescheduleAll(); });
}

void NotificationService::RescheduleAll() {
    // Has to come first: the steps below only add reminders, and without it each rebuild would
    // duplicate the earlier ones.
    CancelAll();
    ScheduleInactivity();
    ScheduleDropContainers();
    ScheduleLiveEvents();
}

void NotificationService::CancelAll() {
    _provider.CancelAll();
}

void NotificationService::ScheduleInactivity() {
    const DateTime now = Time::UtcNow();
    // Counted from the latest rebuild, so each one pushes the inactivity reminders back. A rebuild
    // at 18:00 puts the first at 17:30 the next day.
    ScheduleNotification(_model.InactiveDay1, now + 23h + 30min);
    ScheduleNotification(_model.InactiveDay3, now + std::chrono::days(3));
    ScheduleNotification(_model.InactiveDay7, now + std::chrono::days(7));
}

void NotificationService::ScheduleDropContainers() {
    // Only a container that is unlocking and has a known end gets a reminder, set for the moment
    // it opens.
    for (const LockableContainerPtr& container : _containers.Lockable())
        if (container->DropContainerState() == LockableContainer::State::Unlocking && container->UnlocksAt)
            ScheduleNotification(_model.PackOpened, *container->UnlocksAt);
}

void NotificationService::ScheduleLiveEvents() {
    const EventListConnectionPtr& connection = _connections.EventListConnection.Value();
    const EventListModelPtr list = connection ? connection->EventListState().Value() : nullptr;
    if (!list) return;
    for (const EventListItem& event : list->Events)
        if (const DateTime reminder = event.StartsAt - 5min; reminder > _time.UtcNow())
            _provider.ScheduleNew(GetTranslation("event_start_title"), GetTranslation("event_start_message"),
                                  ToDeviceTime(reminder));
}

void NotificationService::ScheduleNotification(const NotificationTypeConfig& kind, DateTime deliveryTime) {
    if (!ArePermissionsGranted()) return;
    // Texts come from the remote settings, so a kind may have none: a missing entry is logged,
    // while an entry without messages is skipped silently and never reaches the random pick.
    const auto text = std::ranges::find(_settings.Texts, kind.NotificationId, &NotificationText::NotificationId);
    if (text == _settings.Texts.end()) return Log.Warn("No text for notification {}", kind.NotificationId);
    if (text->Messages.empty()) return;
    const NotificationMessage& message = _random.Pick(text->Messages);
    _provider.ScheduleNew(GetTranslation(message.TitleLocalizationTerm),
                          GetTranslation(message.MessageLocalizationTerm), deliveryTime);
}

DateTime NotificationService::ToDeviceTime(DateTime trustedTime) const {
    // Carries over the remaining time rather than the clock reading. If the time provider says
    // 11:00 and the device 11:10, a reminder for 11:55 is scheduled for 12:05 on the device.
    return Time::UtcNow() + (trustedTime - _time.UtcNow());
}

} // namespace qd
