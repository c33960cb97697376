#pragma once

#include "domain/player/player_data.h"
#include "services/service_result.h"

namespace qd {

class IHostedBackend;
struct PlayerModel;

/// Which guides the player has been through. A record holds on this device at once, whatever becomes of its upload.
class GuideHistoryService : public Owner {
public:
    GuideHistoryService(PlayerModel& player, IHostedBackend& backend) : _player(player), _backend(backend) {}

    GuideHistory History() const;

    ServiceTask<> RecordDidStartUnlockingFirstPackEver();
    ServiceTask<> RecordDidOpenFirstPackEver();
    ServiceTask<> RecordDidUpgradeFirstCardEver();
    ServiceTask<> RecordDidAssignFirstCardEver();
    /// Stores the whole record as the player's, and only then publishes it.
    ServiceTask<> UploadGuideHistory(GuideHistory history);

private:
    ServiceTask<> Record(bool GuideHistory::* flag, const char* name);

    PlayerModel& _player;
    IHostedBackend& _backend;
};

} // namespace qd
