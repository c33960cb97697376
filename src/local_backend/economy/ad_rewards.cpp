#include "local_backend/economy/ad_rewards.h"

#include "local_backend/core/database.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/unix_time.h"
#include "platform/services/ads/rewarded_placements.h"

namespace qd::server {

void AdRewards::Take(const std::string& player, std::string_view placement) {
    // The videos are counted on the device, and a reward reaches the backend a little later than it was earned.
    constexpr UnixTime ClockSlack = 60;
    const UnixTime since = UnixNow() - std::chrono::seconds(RewardPeriod).count() + ClockSlack;
    _database.Execute("DELETE FROM ad_rewards WHERE player = ? AND granted_at <= ?", player, since);
    const int recent =
        *_database.Scalar<int>("SELECT count(*) FROM ad_rewards WHERE player = ? AND placement = ?", player, placement);
    Require(recent < RewardsPerPlacement, Reason::Conflict, "The video's rewards are used up for now");
    _database.Execute("INSERT INTO ad_rewards VALUES (?, ?, ?)", player, placement, UnixNow());
}

} // namespace qd::server
