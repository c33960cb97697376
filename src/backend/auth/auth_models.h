#pragma once

#include "platform/runtime/property.h"

namespace qd {

/// The ways of signing in that this device offers besides the guest and the social network.
struct AuthModel {
    Property<bool> AppleLoginSupported;
    Property<bool> GoogleLoginSupported;
};

struct GuestAccountLinkedModel {
    /// After a link, or a switch to the account that owns the social login.
    Command<> AccountLinked;
};

} // namespace qd
