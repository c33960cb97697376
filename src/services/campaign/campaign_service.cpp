#include "services/campaign/campaign_service.h"

#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "services/campaign/campaign_config.h"
#include "services/store/store_service_preconditions.h"

namespace qd {

void CampaignService::Initialize() {
    _player.Fans.Subscribe(*this, &CampaignService::OnPlayerProgressChanged);
}

void CampaignService::OnPlayerProgressChanged(int playerFans) {
    std::optional<CampaignTierConfig> reached;
    for (const CampaignTierConfig& tier : _config.Tiers)
        if (tier.Tier <= CampaignConfig::HighestTier && tier.Fans <= playerFans) reached = tier;
    if (!reached) return;

    _player.Tier.Set(reached->Tier);
    _player.League.Set(reached->League);
    _matchStart.DuelFansEntryCost.Set(GetFansCost(reached->Tier));
    _storePreconditions.CalculatedTierForPlayer.Set(true);
}

int CampaignService::GetFansCost(int tier) const {
    const auto row = std::ranges::find(_config.Tiers, tier, &CampaignTierConfig::Tier);
    return row == _config.Tiers.end() ? 0 : std::abs(row->Loss);
}

} // namespace qd
