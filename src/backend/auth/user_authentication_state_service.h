/*
 * Gives the interceptors access to the tokens kept in UserSessionModel. Get returns a copy, so a
 * caller can later compare it with the current state.
 */
#pragma once

#include <stdexcept>

#include "domain/session/user_session_model.h"

namespace qd {

class UserAuthenticationStateService final : public ITessalinUserAuthenticationStateService {
public:
    explicit UserAuthenticationStateService(UserSessionModel& session) : _session(session) {}

    std::optional<UserAuthenticationState> Get() const override { return _session.AuthenticationState.Value(); }

    void Update(UserAuthenticationState state) override {
        // Tokens belong to a user: without one this throws before the stored state is touched.
        if (!_session.User.Value()) throw std::logic_error("_userSessionModel.User.Value != null");
        _session.AuthenticationState.Set(std::move(state));
    }

private:
    UserSessionModel& _session;
};

} // namespace qd
