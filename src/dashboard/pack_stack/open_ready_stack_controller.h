/*
 * Declares the controller between the pack stack's model and the models of inventory, purchases,
 * reveal and navigation. Initialize makes the lasting subscriptions, and their handlers start or
 * stop the two that carry the inventory. The models and the opener are held by reference and must
 * outlive the controller.
 */
#pragma once

#include "dashboard/pack_stack/open_ready_stack_model.h"

namespace qd {

class DropOpener;
struct DashboardNavigationModel;
struct DropContainersModel;
struct DropRevealModel;
struct OverlayLoadingModel;
struct PurchaseCompleteTriggerModel;
struct StoreModel;

/// Keeps the stack equal to the inventory, except while a purchase or a reveal is being shown.
class OpenReadyStackController : public Owner {
public:
    OpenReadyStackController(OpenReadyStackModel& model, DropContainersModel& containers, DropRevealModel& reveal,
                             DashboardNavigationModel& navigation, PurchaseCompleteTriggerModel& purchases,
                             StoreModel& store, OverlayLoadingModel& overlay, DropOpener& opener)
        : _model(model), _containers(containers), _reveal(reveal), _navigation(navigation), _purchases(purchases),
          _store(store), _overlay(overlay), _opener(opener) {}

    // Meant to be called once, since a second call would subscribe every handler again.
    void Initialize();

private:
    void FollowPurchases();
    void ObserveOpenReadyContainers();
    void ObserveOpenReadyStackCountValue();
    void FollowInventory();
    void StopFollowingInventory();
    void UpdateDisplayModeBasedOnNavigationPath();

    OpenReadyStackModel& _model;
    DropContainersModel& _containers;
    DropRevealModel& _reveal;
    DashboardNavigationModel& _navigation;
    PurchaseCompleteTriggerModel& _purchases;
    StoreModel& _store;
    OverlayLoadingModel& _overlay;
    DropOpener& _opener;
    // Scopes apart from the controller's own, so the top pack can be followed while the count
    // stands still.
    Owner _topSubscription;
    Owner _countSubscription;
};

} // namespace qd
