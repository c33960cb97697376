/*
 * Drives the two reward dialogs, with the shared flow in a template and the differences in two
 * final subclasses. The base holds the dialog's model, the list of tickets and the redeeming
 * service, and presents a ticket by putting it into the model. A subclass fixes the model and
 * ticket types and supplies ReportRedeemed; the leaderboard one also replaces Show. The
 * collaborators are held by reference, so they have to outlive the controller.
 */
#pragma once

#include "dashboard_pages/reward_tickets/reward_dialog_models.h"

namespace qd {

class DropContainerCreatorService;
class IAnalytics;
class RewardTicketService;
struct InventoryModel;
struct LeaderboardGroupDialogModel;
struct PlayerModel;
struct PurchaseCompleteTriggerModel;

/// Offers the tickets of one list in turn, each only once the prize before it has been shown.
template <class Model, class RewardTicket>
class RewardDialogController : public Owner {
public:
    virtual ~RewardDialogController() = default;

    void Initialize();

protected:
    // Stores references and does nothing else, so constructing a controller offers no ticket.
    // `tickets` must be a long-lived property, since a temporary would leave _tickets dangling.
    RewardDialogController(Model& model, const Property<std::vector<RewardTicket>>& tickets,
                           RewardTicketService& service, PlayerModel& player, PurchaseCompleteTriggerModel& trigger,
                           LeaderboardGroupDialogModel& weeklyGroup)
        : _model(model), _tickets(tickets), _service(service), _player(player), _trigger(trigger),
          _weeklyGroup(weeklyGroup) {}

    // The presenters fill the dialog in response to ActiveTicket, so anything else they read at
    // that moment, such as CurrentReward, has to be in the model before this runs.
    virtual void Show(const RewardTicket& ticket) { _model.ActiveTicket.Set(ticket); }
    virtual void ReportRedeemed(const RewardTicket& ticket) = 0;

    Model& _model;

private:
    void OfferFirstTicket();
    Task<> OnRedeemTicket();

    // Refers to the property itself and not to a snapshot, so tickets added or removed elsewhere
    // are seen here.
    const Property<std::vector<RewardTicket>>& _tickets;
    RewardTicketService& _service;
    PlayerModel& _player;
    PurchaseCompleteTriggerModel& _trigger;
    LeaderboardGroupDialogModel& _weeklyGroup;
    /// Also covers the frames in which the scene is still loading.
    bool _purchaseCompleteInProgress = false;
};

// The two template arguments have to agree: Show puts the ticket into the model's ActiveTicket, so
// a mismatched pair does not compile.
class EventRewardDialogController final : public RewardDialogController<EventRewardDialogModel, EventRewardTicket> {
public:
    EventRewardDialogController(EventRewardDialogModel& model, InventoryModel& inventory, RewardTicketService& service,
                                PlayerModel& player, PurchaseCompleteTriggerModel& trigger, IAnalytics& analytics,
                                LeaderboardGroupDialogModel& weeklyGroup);

private:
    void ReportRedeemed(const EventRewardTicket& ticket) override;

    IAnalytics& _analytics;
};

class LeaderboardRewardDialogController final
    : public RewardDialogController<LeaderboardRewardDialogModel, WeeklyGroupRewardTicket> {
public:
    LeaderboardRewardDialogController(LeaderboardRewardDialogModel& model, InventoryModel& inventory,
                                      RewardTicketService& service, PlayerModel& player,
                                      PurchaseCompleteTriggerModel& trigger, IAnalytics& analytics,
                                      const DropContainerCreatorService& containers, const LeaderboardsConfig& config,
                                      LeaderboardGroupDialogModel& weeklyGroup);

private:
    // The leaderboard model also has CurrentReward, which the base version leaves untouched.
    void Show(const WeeklyGroupRewardTicket& ticket) override;
    void ReportRedeemed(const WeeklyGroupRewardTicket& ticket) override;

    IAnalytics& _analytics;
    const DropContainerCreatorService& _containers;
    const LeaderboardsConfig& _config;
};

} // namespace qd
