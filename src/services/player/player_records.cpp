#include "services/player/player_records.h"

#include <fmt/format.h>

#include "domain/player/player_model.h"

namespace qd {

HostedTask<> UpdatePlayerRecords(IHostedBackend& backend, const PlayerModel& player, UserData records,
                                 UserDataPermission permission) {
    for (const auto& [key, text] : records) {
        if (!player.UnreadableRecords.contains(key)) continue;
        const Completion<HostedResult<>> refused;
        refused.Complete(std::unexpected(
            HostedError{.ErrorMessage = fmt::format("the stored {} cannot be read, and is kept as it is", key),
                        .Operation = "UpdateUserData"}));
        return refused.GetTask();
    }
    return backend.UpdateUserData(std::move(records), permission);
}

} // namespace qd
