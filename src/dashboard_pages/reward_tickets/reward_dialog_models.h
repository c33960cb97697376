/*
 * Holds the state that a reward dialog's controller and presenter share. The controller puts a
 * ticket into ActiveTicket, the presenter displays it, and a claim travels back through Redeem.
 */
#pragma once

#include "domain/config/leaderboards_config.h"
#include "domain/content/reward_tickets.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

struct RewardDialogModel : UIWidgetModel {
    Property<bool> RedeemInProgress;
    Property<std::string> PlayerDisplayName;
    Property<std::string> PlayerAvatarUrl;
    Command<> Redeem;
};

struct EventRewardDialogModel : RewardDialogModel {
    // Empty when there is no ticket. The presenter ignores the empty value, so clearing this
    // leaves the last ticket's outputs in place.
    Property<std::optional<EventRewardTicket>> ActiveTicket;
};

struct LeaderboardRewardDialogModel : RewardDialogModel {
    Property<std::optional<WeeklyGroupRewardTicket>> ActiveTicket;
    /// The picture for the ticket's position, if it has one.
    Property<std::optional<LeaderboardRewardViewData>> CurrentReward;
};

} // namespace qd
