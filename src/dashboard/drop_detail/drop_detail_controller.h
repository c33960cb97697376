/*
 * Prepares the pack detail dialog and answers its requests: unlocking, opening, paying with gems
 * and watching an ad. Initialize is the one public step after construction, and the rest runs in
 * private handlers, two of which are coroutines. What the dialog shows goes through
 * DropDetailModel, which DropDetailPresenter reads, so the two classes do not know each other.
 */
#pragma once

#include "dashboard/drop_detail/drop_detail_model.h"

namespace qd {

class AdButtonStateComputer;
class DropContainerService;
class DropOpener;
class InventoryService;
class ToastMessageService;
struct DropContainersModel;
struct GeneralPopupModel;
struct HomePageModel;
struct OverlayLoadingModel;
struct PlayerModel;

class DropDetailController : public Owner {
public:
    DropDetailController(DropDetailModel& model, DropContainersModel& containers, HomePageModel& home,
                         OverlayLoadingModel& overlay, GeneralPopupModel& popups, PlayerModel& player, AdsModel& ads,
                         DropContainerService& service, InventoryService& inventory, DropOpener& opener,
                         ToastMessageService& toasts, AdButtonStateComputer& adState)
        : _model(model), _containers(containers), _home(home), _overlay(overlay), _popups(popups), _player(player),
          _ads(ads), _service(service), _inventory(inventory), _opener(opener), _toasts(toasts), _adState(adState) {}

    void Initialize();

private:
    void ConfigureAndDisplayDropDetail(const LockableContainerPtr& container);
    void FollowInventory(const std::vector<LockableContainerPtr>& containers);
    // Const, so working out which of the four actions the dialog offers cannot change this
    // controller's own members.
    DropDetailAction ComputeDropDetailAction(const LockableContainer& container) const;
    // The container is taken by value because a coroutine keeps its own copy of such a parameter.
    // A reference could dangle after the first suspension.
    Task<> StartUnlockingDropContainer(LockableContainerPtr container);
    void HandleUnlockDropContainerForCurrencyRequest(const LockableContainerPtr& container);
    Task<> HideOnceOpened(std::function<Task<bool>()> open);
    void RequestAd();

    // These references are not owned, so each object passed to the constructor must outlive the
    // controller.
    DropDetailModel& _model;
    DropContainersModel& _containers;
    HomePageModel& _home;
    OverlayLoadingModel& _overlay;
    GeneralPopupModel& _popups;
    PlayerModel& _player;
    AdsModel& _ads;
    DropContainerService& _service;
    InventoryService& _inventory;
    DropOpener& _opener;
    ToastMessageService& _toasts;
    AdButtonStateComputer& _adState;
    // A separate owner, so this subscription can be released without ending those held by the
    // controller itself.
    Owner _dynamicPriceSubscription;
};

} // namespace qd
