/*
 * Turns the active ticket into the values that the dialog displays, and sends the player's claim
 * back to the model. Each derived Initialize runs the base one first and then subscribes to its
 * own ActiveTicket. A new ticket passes through ShowTicket for the shared outputs, after which the
 * handler adds its own picture.
 */
#include "dashboard_pages/reward_tickets/reward_dialog_presenters.h"

#include "domain/leaderboard/leaderboard_entry.h"
#include "foundation/logging/logger.h"
#include "foundation/text/text_icons.h"

namespace qd {

void RewardDialogPresenter::Initialize() {
    Bind(_redeeming, Model().RedeemInProgress);
}

void RewardDialogPresenter::claim() {
    Handle([this] { Model().Redeem.Execute(); });
}

void RewardDialogPresenter::ShowTicket(int place, int metric, std::string score) {
    // Tickets count places from 1 and the output counts from 0, so place 1 becomes position 0.
    // This has to come first, because the entry below reads position().
    _position = place - 1;
    _entry = LeaderboardEntry{.Position = position(),
                              .Name = Model().PlayerDisplayName.Value(),
                              .AvatarImgUrl = Model().PlayerAvatarUrl.Value(),
                              .MetricValue = metric};
    _scoreText = score;
}

void EventRewardDialogPresenter::Initialize() {
    RewardDialogPresenter::Initialize();
    // WhereTrue holds back the empty optional, which is why the handler dereferences the ticket
    // without a check.
    _model->ActiveTicket.WhereTrue().Subscribe(*this, &EventRewardDialogPresenter::OnActiveRewardChanged);
}

void EventRewardDialogPresenter::OnActiveRewardChanged(const std::optional<EventRewardTicket>& ticket) {
    ShowTicket(ticket->Position, ticket->Points, fmt::format("{}{}", ticket->Points, QuendrelTextIcons::GlintPoints));
    const EventConfig* const config = _events->GetConfig(ticket->EventType);
    if (!config)
        Logging::GetLog("EventRewardDialogPresenter")
            .Error("Event config not found for event type: {}", ticket->EventType);
    // Without a config the icon address is empty, but the row and the score set above still
    // appear.
    _eventIcon = config ? config->IconAssetAddress : std::string();
}

void LeaderboardRewardDialogPresenter::Initialize() {
    RewardDialogPresenter::Initialize();
    _model->ActiveTicket.WhereTrue().Subscribe(*this, &LeaderboardRewardDialogPresenter::OnActiveRewardChanged);
}

void LeaderboardRewardDialogPresenter::OnActiveRewardChanged(const std::optional<WeeklyGroupRewardTicket>& ticket) {
    ShowTicket(ticket->Position, ticket->Fans, QuendrelTextIcons::FormatForCurrency(Currency::Fans, ticket->Fans));
    // Read once per ticket and not bound, so CurrentReward must be up to date before ActiveTicket
    // changes.
    _rewardImage = _model->CurrentReward.Value().value_or(LeaderboardRewardViewData()).ImageAddress;
}

} // namespace qd
