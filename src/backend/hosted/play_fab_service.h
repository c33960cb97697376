#pragma once

#include "domain/player/player_model.h"
#include "platform/services/hosted/hosted_backend.h"

namespace qd {

class PlayFabService : public Owner {
public:
    static constexpr int GameStartEnergyFee = 12;

    PlayFabService(IHostedBackend& backend, PlayerModel& player) : _backend(backend), _player(player) {}

    /// Takes the fee off the player's energy once the backend has charged it. A failure is only logged.
    Task<> PayGameStartEnergy();
    /// The catalog ids of what a bundle in the inventory holds.
    Task<std::expected<std::vector<std::string>, std::string>> GetBundleContent(std::string bundleInstanceId);

private:
    IHostedBackend& _backend;
    PlayerModel& _player;
};

} // namespace qd
