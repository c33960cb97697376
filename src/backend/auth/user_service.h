#pragma once

#include "domain/session/user_session_model.h"

namespace qd {

class PlayFabService;

/// The signed-in user's own record. The player's data comes with the login itself, so nothing is fetched here yet,
/// and a sign-in asks nothing of it.
class UserService : public Owner {
public:
    UserService(UserDataModel& userData, PlayFabService& hosted) : _userData(userData), _hosted(hosted) {}

    void Initialize() {
        _userData.LoggedIn.Subscribe(*this, [](bool) {});
    }

    void FetchUser() {}

private:
    UserDataModel& _userData;
    [[maybe_unused]] PlayFabService& _hosted;
};

} // namespace qd
