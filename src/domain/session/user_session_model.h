#pragma once

#include "platform/runtime/command.h"
#include "platform/runtime/property.h"

namespace qd {

struct UserModel {
    std::string PlayfabId;
};

/// The session's credentials; never log them. The tokens are empty until the first refresh, and are renewed when a
/// call is refused, not by their expiry times.
struct UserAuthenticationState {
    std::string PlayfabSessionTicket;
    std::string AccessToken;
    std::optional<DateTime> AccessTokenExpiresAt;
    std::string FirebaseToken;
    std::optional<DateTime> FirebaseTokenExpiresAt;

    UserAuthenticationState WithUpdatedFirebaseToken(std::string accessToken, std::optional<DateTime> accessExpiresAt,
                                                     std::string firebaseToken,
                                                     std::optional<DateTime> firebaseExpiresAt) const {
        return {PlayfabSessionTicket, std::move(accessToken), accessExpiresAt, std::move(firebaseToken),
                firebaseExpiresAt};
    }
};

/// Both members are empty before sign-in.
struct UserSessionModel {
    Property<std::optional<UserModel>> User;
    Property<std::optional<UserAuthenticationState>> AuthenticationState;
};

class ITessalinUserAuthenticationStateService {
public:
    virtual ~ITessalinUserAuthenticationStateService() = default;
    /// Nothing before sign-in.
    virtual std::optional<UserAuthenticationState> Get() const = 0;
    virtual void Update(UserAuthenticationState state) = 0;
};

struct UserDataModel {
    std::string PlayFabId;
    std::optional<DateTime> PlayFabAccountCreatedAt;
    Property<bool> LoggedIn;
};

struct GameBootModel {
    /// Sign-in waits for this.
    Property<bool> GamingServicesInitialized;
    /// Set while the last attempt to reach the backend, at start or at the automatic sign-in, found nobody answering.
    Property<bool> ServerUnreachable;
    /// The player asks for the next attempt now, rather than when its timer runs out.
    Command<> RetryNow;
};

} // namespace qd
