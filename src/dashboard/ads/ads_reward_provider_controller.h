/*
 * Connects watched ad videos to the services that pay out their rewards. Initialize is to be
 * called once, since a second subscription would pay twice; after that the Grant overloads run as
 * rewards arrive.
 */
#pragma once

#include "services/ads/ads_model.h"

namespace qd {

class DropContainerService;
class InventoryService;
class PlayerService;
class StoreService;
struct DropContainersModel;
struct DropDetailModel;
struct GeneralPopupModel;
struct OverlayLoadingModel;

/// Gives what a watched video has earned. The services log their own failures.
class AdsRewardProviderController : public Owner {
public:
    // The low-energy popup writes this 12 in its own text, and the drop detail writes the 45
    // minutes, so a change to either constant must be carried over there.
    static constexpr int EnergyReward = 12;
    static constexpr std::chrono::minutes UnlockTimeReward{45};

    AdsRewardProviderController(AdsModel& ads, DropContainersModel& containers, DropDetailModel& dropDetail,
                                OverlayLoadingModel& overlay, GeneralPopupModel& popups, DropContainerService& packs,
                                InventoryService& inventory, PlayerService& players, StoreService& store)
        : _ads(ads), _containers(containers), _dropDetail(dropDetail), _overlay(overlay), _popups(popups),
          _packs(packs), _inventory(inventory), _players(players), _store(store) {}

    void Initialize();

private:
    // Takes its reward by value, since the coroutine may go on after the caller's reference has
    // ended.
    Task<> Grant(UnlockTimeDropAdReward reward);
    Task<> Grant(EnergyAdReward reward);
    void Grant(const PurchaseProductAdReward& reward);

    AdsModel& _ads;
    DropContainersModel& _containers;
    DropDetailModel& _dropDetail;
    OverlayLoadingModel& _overlay;
    GeneralPopupModel& _popups;
    DropContainerService& _packs;
    InventoryService& _inventory;
    PlayerService& _players;
    StoreService& _store;
};

} // namespace qd
