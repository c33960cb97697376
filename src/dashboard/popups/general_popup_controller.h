/*
 * Declares the controller behind the general popup's requests and buttons. These reach it only as
 * commands on GeneralPopupModel, so it needs no knowledge of the views. Everything it is given is
 * held by reference and must outlive it.
 */
#pragma once

#include "platform/runtime/owner.h"

namespace qd {

class IAnalytics;
class ITimeProvider;
struct DashboardNavigationModel;
struct GamePreferencesRepository;
struct GeneralPopupModel;
struct TeamsModel;

/// Shows the general popup that is asked for, and does what its buttons say.
class GeneralPopupController : public Owner {
public:
    GeneralPopupController(GeneralPopupModel& model, DashboardNavigationModel& navigation, TeamsModel& teams,
                           GamePreferencesRepository& preferences, IAnalytics& analytics, ITimeProvider& time)
        : _model(model), _navigation(navigation), _teams(teams), _preferences(preferences), _analytics(analytics),
          _time(time) {}

    void Initialize();

private:
    // Chooses what Record stores: the time of a dismissal, or the flag that feedback was given.
    enum class Feedback { Dismissed, Provided };

    void FollowFeedback();
    void Record(Feedback feedback, std::string_view logLine);

    GeneralPopupModel& _model;
    DashboardNavigationModel& _navigation;
    TeamsModel& _teams;
    GamePreferencesRepository& _preferences;
    IAnalytics& _analytics;
    ITimeProvider& _time;
};

} // namespace qd
