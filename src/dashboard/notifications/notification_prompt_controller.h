#pragma once

#include "dashboard/notifications/notifications_model.h"

namespace qd {

struct GamePreferencesRepository;
class NotificationService;
class PlayerStatistics;
struct GeneralPopupModel;

/// Asks a player who has played enough to turn notifications on. It lives with the dashboard, the only scene that
/// can show the prompt.
class NotificationPromptController : public Owner {
public:
    NotificationPromptController(NotificationsModel& model, NotificationService& service, GeneralPopupModel& popups,
                                 PlayerStatistics& statistics, GamePreferencesRepository& preferences)
        : _model(model), _service(service), _popups(popups), _statistics(statistics), _preferences(preferences) {}

    void Initialize();

private:
    void CheckPermissions();
    bool MeetsPromptCriteria() const;
    void EnableNotifications();

    NotificationsModel& _model;
    NotificationService& _service;
    GeneralPopupModel& _popups;
    PlayerStatistics& _statistics;
    GamePreferencesRepository& _preferences;
};

} // namespace qd
