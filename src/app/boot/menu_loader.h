/*
 * Declares the class that waits after a login until the data is ready and then picks the first
 * screen. Initialize has to be called for it to follow logins at all.
 */
#pragma once

#include "platform/runtime/task.h"

namespace qd {

struct PlayerModel;
struct CoreNavigationModel;
struct MatchStartModel;
struct RemoteConfigModel;
struct TutorialConfig;
struct UserDataModel;

/// Decides after each sign-in between the first tutorial match and the dashboard.
class MenuLoader : public Owner {
public:
    MenuLoader(UserDataModel& userData, CoreNavigationModel& navigation, PlayerModel& player,
               RemoteConfigModel& remoteConfig, MatchStartModel& matchStart, TutorialConfig& tutorial);

    void Initialize();

private:
    Task<> LeaveSignIn(Owner& signIn);
    bool ShouldShowTutorial();

    UserDataModel& _userData;
    CoreNavigationModel& _navigation;
    PlayerModel& _player;
    RemoteConfigModel& _remoteConfig;
    MatchStartModel& _matchStart;
    TutorialConfig& _tutorial;
    // One scope serves every sign-in: it is released and used again, never replaced. Whatever
    // waits under it ends with that sign-in, while the subscription to the login state lives as
    // long as the loader.
    const std::shared_ptr<Owner> _signIn = NewScope();
};

} // namespace qd
