/*
 * Recomputes the tier, the league and the duel's entry cost when the player's fans change.
 */
#include "services/campaign/campaign_service.h"

#include "domain/config/campaign_config.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "services/store/store_service_preconditions.h"

namespace qd {

void CampaignService::Initialize() {
    _player.Fans.Subscribe(*this, &CampaignService::OnPlayerProgressChanged);
}

void CampaignService::OnPlayerProgressChanged(int playerFans) {
    const auto reached = _config.TierFor(playerFans);
    // Outside the configured tiers the earlier values stay, and the store is not told.
    if (!reached) return;

    _player.Tier.Set(reached->Tier);
    _player.League.Set(reached->League);
    _matchStart.DuelFansEntryCost.Set(GetFansCost(reached->Tier));
    // Raised last, so that whatever waits for it finds the tier already set.
    _storePreconditions.CalculatedTierForPlayer.Set(true);
}

int CampaignService::GetFansCost(int tier) const {
    const auto row = std::ranges::find(_config.Tiers, tier, &CampaignTierConfig::Tier);
    // The sign of the loss is dropped, so -15 costs 15 fans. An unlisted tier costs 0.
    return row == _config.Tiers.end() ? 0 : std::abs(row->Loss);
}

} // namespace qd
