#pragma once

#include "platform/services/hosted/hosted_backend.h"

namespace qd {

struct PlayerModel;

/// Writes the player's stored records, but none over one that could not be read: that one keeps what it holds, and
/// the write fails, so that bought offers and claimed rewards in it are never lost.
HostedTask<> UpdatePlayerRecords(IHostedBackend& backend, const PlayerModel& player, UserData records,
                                 UserDataPermission permission = UserDataPermission::Private);

} // namespace qd
