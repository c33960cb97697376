/*
 * Keeps the player's standing in step with their fans and writes it to the models it is given.
 * Nothing happens until Initialize subscribes. The references are not owned and must outlive the
 * service.
 */
#pragma once

#include "platform/runtime/owner.h"

namespace qd {

class StoreServicePreconditions;
struct CampaignConfig;
struct MatchStartModel;
struct PlayerModel;

/// Derives the player's tier, league and duel entry cost from their fans.
class CampaignService : public Owner {
public:
    CampaignService(PlayerModel& player, MatchStartModel& matchStart, const CampaignConfig& config,
                    StoreServicePreconditions& storePreconditions)
        : _player(player), _matchStart(matchStart), _config(config), _storePreconditions(storePreconditions) {}

    void Initialize();

private:
    void OnPlayerProgressChanged(int playerFans);
    // Looks the tier up in the configuration; 0 when it has no row.
    int GetFansCost(int tier) const;

    PlayerModel& _player;
    MatchStartModel& _matchStart;
    const CampaignConfig& _config;
    StoreServicePreconditions& _storePreconditions;
};

} // namespace qd
