/*
 * Offers reward tickets one at a time, redeems them on request and reports what they gave. The
 * template holds the flow shared by the event and the leaderboard dialog; the two subclasses
 * supply the ticket list and the reporting. After a successful redemption the next ticket waits
 * until the purchase-complete scene has been dismissed. `RedeemInProgress` and
 * `_purchaseCompleteInProgress` cover the time before that scene becomes visible, and its own
 * visibility covers the rest.
 */
#include "dashboard_pages/reward_tickets/reward_dialog_controllers.h"

#include "dashboard/purchases/purchase_models.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "dashboard_pages/reward_tickets/reward_ticket_service.h"
#include "domain/cards/inventory_model.h"
#include "domain/player/currency_codes.h"
#include "domain/player/player_model.h"
#include "foundation/analytics/analytics.h"
#include "services/packs/drop_container_creator_service.h"

namespace qd {
namespace {

void ReportCoins(IAnalytics& analytics, const std::vector<CurrencyReward>& rewards, const std::string& source) {
    for (const CurrencyReward& reward : rewards) {
        // Other currencies are passed over, as is a code that cannot be parsed, since that never
        // equals `GlintCoins`.
        if (ParseCurrencyCode(reward.CurrencyId) != Currency::GlintCoins) continue;
        analytics.SendCurrencyEvent(AnalyticsResourceFlowType::Source, Currency::GlintCoins,
                                    static_cast<float>(reward.Amount), source);
    }
}

} // namespace

template <class Model, class RewardTicket>
void RewardDialogController<Model, RewardTicket>::Initialize() {
    CountAsScreenOver(*this, _model.Active, _weeklyGroup);
    // Every change, not only the first: else a player who signs in meets the old guest name in their own row.
    _player.DisplayName.Subscribe(*this, [this] { _model.PlayerDisplayName.Set(_player.GetPlayerName()); });
    _player.AvatarUrl.Mirror(*this, _model.PlayerAvatarUrl);
    // Either change can make an offer possible: a ticket arriving, or the scene going away while
    // tickets are left.
    CombineLatest(_tickets, _trigger.PurchaseCompleteSceneVisible)
        .Subscribe(*this, &RewardDialogController::OfferFirstTicket);
    // A scene that had nothing to show, or failed to load, is dismissed without ever having been visible.
    _trigger.RequestDismiss.Subscribe(*this, [this] {
        // Cleared before the offer, which would otherwise be refused. If the scene still counts as
        // visible at this point, the change of its visibility makes the offer later.
        _purchaseCompleteInProgress = false;
        OfferFirstTicket();
    });
    _model.Redeem.Subscribe(*this, &RewardDialogController::OnRedeemTicket);
}

template <class Model, class RewardTicket>
void RewardDialogController<Model, RewardTicket>::OfferFirstTicket() {
    // The visibility check also covers scenes opened by an ordinary purchase, so a dialog does not
    // come up over one of those.
    const bool isBusy =
        _model.RedeemInProgress.Value() || _purchaseCompleteInProgress || _trigger.PurchaseCompleteSceneVisible.Value();
    if (isBusy || _tickets.Value().empty()) return;
    // The ticket is filled in before the dialog becomes active, so it does not open with the data
    // of an earlier one.
    Show(_tickets.Value().front());
    _model.Active.Set(true);
}

template <class Model, class RewardTicket>
Task<> RewardDialogController<Model, RewardTicket>::OnRedeemTicket() {
    // A copy, because the model may change while the redemption is awaited and the ticket is still
    // needed afterwards for the report.
    const std::optional<RewardTicket> ticket = _model.ActiveTicket.Value();
    // A second tap during a running redemption ends here, so a ticket is not sent twice.
    if (!ticket || _model.RedeemInProgress.Value()) co_return;

    _model.RedeemInProgress.Set(true);
    // Only a redeemed ticket: analytics of a refused one would report rewards never given, and a scene that never
    // comes would hold back the next ticket.
    if (co_await _service.RedeemReward(ticket->ItemInstanceId)) {
        ReportRedeemed(*ticket);
        _purchaseCompleteInProgress = true;
    }
    // The flag has to fall before the offer below, which it would block. The dialog is closed
    // first as well, since the offer may open it again at once. After a success that offer is held
    // back by `_purchaseCompleteInProgress`; after a refusal it goes ahead with whatever ticket is
    // first in the list.
    _model.RedeemInProgress.Set(false);
    _model.ActiveTicket.Set(std::nullopt);
    _model.Active.Set(false);
    OfferFirstTicket();
}

// The template's methods are defined in this source file, so both variants are instantiated here
// for the code elsewhere that links to them. A further kind of ticket needs its own line.
template class RewardDialogController<EventRewardDialogModel, EventRewardTicket>;
template class RewardDialogController<LeaderboardRewardDialogModel, WeeklyGroupRewardTicket>;

EventRewardDialogController::EventRewardDialogController(EventRewardDialogModel& model, InventoryModel& inventory,
                                                         RewardTicketService& service, PlayerModel& player,
                                                         PurchaseCompleteTriggerModel& trigger, IAnalytics& analytics,
                                                         LeaderboardGroupDialogModel& weeklyGroup)
    : RewardDialogController(model, inventory.EventRewardTickets, service, player, trigger, weeklyGroup),
      _analytics(analytics) {}

void EventRewardDialogController::ReportRedeemed(const EventRewardTicket& ticket) {
    ReportCoins(_analytics, ticket.CurrencyRewards, "EventReward");
}

LeaderboardRewardDialogController::LeaderboardRewardDialogController(
    LeaderboardRewardDialogModel& model, InventoryModel& inventory, RewardTicketService& service, PlayerModel& player,
    PurchaseCompleteTriggerModel& trigger, IAnalytics& analytics, const DropContainerCreatorService& containers,
    const LeaderboardsConfig& config, LeaderboardGroupDialogModel& weeklyGroup)
    : RewardDialogController(model, inventory.WeeklyGroupRewardTickets, service, player, trigger, weeklyGroup),
      _analytics(analytics), _containers(containers), _config(config) {}

void LeaderboardRewardDialogController::Show(const WeeklyGroupRewardTicket& ticket) {
    // Looked up by the ticket's final position and set before the base class shows the ticket, so
    // reward and ticket already match when the dialog becomes active.
    _model.CurrentReward.Set(FindLeaderboardReward(_config.GroupRewards, ticket.Position));
    RewardDialogController::Show(ticket);
}

void LeaderboardRewardDialogController::ReportRedeemed(const WeeklyGroupRewardTicket& ticket) {
    const std::string source = "WeeklyGroupReward";
    ReportCoins(_analytics, ticket.CurrencyRewards, source);
    // `OfPacks` serves only as a test here: an item for which it yields nothing sends no pack
    // event.
    for (const ItemReward& item : ticket.ItemRewards)
        if (PurchasedItem::OfPacks(_containers.GetDropRevealTypeIfAny(item.ItemId), item.Count))
            _analytics.SendPackReceivedEvent(item.ItemId, source, item.Count);
}

} // namespace qd
