/*
 * Declares the controller behind the home page, which works purely by subscription: after
 * Initialize, HomePageModel's commands drive it and it writes its results back to that model.
 */
#pragma once

#include "dashboard/home/home_page_model.h"

namespace qd {

class DropOpener;
class InventoryService;
struct DashboardNavigationModel;
struct DropContainersModel;
struct GameConnectionModel;
struct OverlayLoadingModel;

class HomePageController : public Owner {
public:
    HomePageController(HomePageModel& model, DropContainersModel& containers, DashboardNavigationModel& navigation,
                       OverlayLoadingModel& overlay, GameConnectionModel& connections, InventoryService& inventory,
                       DropOpener& opener)
        : _model(model), _containers(containers), _navigation(navigation), _overlay(overlay), _connections(connections),
          _inventory(inventory), _opener(opener) {}

    void Initialize();

private:
    // The limit on repeated taps sits in the subscription, not in this method, so a direct call
    // would bypass it.
    void OpenUnlockedChest(const DropContainerPtr& container);
    // Runs once at the start and again whenever a slot's countdown ends.
    void RefreshUserInventory();

    // Not owned: each of these must outlive the controller.
    HomePageModel& _model;
    DropContainersModel& _containers;
    DashboardNavigationModel& _navigation;
    OverlayLoadingModel& _overlay;
    GameConnectionModel& _connections;
    InventoryService& _inventory;
    DropOpener& _opener;
};

} // namespace qd
