#pragma once

#include "domain/config/feedback_popup_config.h"
#include "domain/player/game_events.h"

namespace qd {

class ITimeProvider;
struct FeedbackPopupPreconditions;
struct GamePreferencesRepository;
struct GeneralPopupModel;
struct UserDataModel;

/// Decides when to ask whether the player enjoys the game. The popup itself writes the history of answers.
class FeedbackPopupController : public Owner {
public:
    FeedbackPopupController(GeneralPopupModel& popups, const FeedbackPopupPreconditions& preconditions,
                            const QDEventsModel& events, const PlayerStatistics& statistics, const UserDataModel& user,
                            const GamePreferencesRepository& preferences, ITimeProvider& time)
        : _popups(popups), _preconditions(preconditions), _events(events), _statistics(statistics), _user(user),
          _preferences(preferences), _time(time) {}

    Task<> Initialize();

    /// For the popup's own lines in this feature's log.
    static void AddLog(std::string_view text);

private:
    void OnGameEvent(QDEvent event);
    bool StatisticsAllow() const;
    bool AccountAgeAllows() const;
    bool HistoryAllows() const;

    GeneralPopupModel& _popups;
    const FeedbackPopupPreconditions& _preconditions;
    const QDEventsModel& _events;
    const PlayerStatistics& _statistics;
    const UserDataModel& _user;
    const GamePreferencesRepository& _preferences;
    ITimeProvider& _time;
    FeedbackPopupConfig _config;
};

} // namespace qd
