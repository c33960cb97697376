/*
 * Declares the controller behind the card detail's upgrade and purchase commands. It holds nothing
 * but references: the models are where it reads balances and reports results, the services do the
 * spending, and the page controller redraws the card afterwards.
 */
#pragma once

#include "foundation/widgets/general_popup_model.h"
#include "platform/runtime/task.h"

namespace qd {

// Names alone are enough for reference members, so the full headers are needed only where the
// methods are defined.
class CardDetailController;
class IAnalytics;
class InventoryService;
class PlayerService;
class StoreCardPriceComputer;
class StoreService;
class TeamsService;
struct CardDetailModel;
struct CardUpgradeModel;
struct InventoryModel;
struct OverlayLoadingModel;
struct PlayerModel;
struct StoreModel;

/// What the card detail spends on: upgrades for coins, and a store card's copies for gems.
class CardSpendingController : public Owner {
public:
    // Stores references without taking ownership, so what is passed in must outlive the controller
    // and an upgrade still waiting for the backend.
    CardSpendingController(CardDetailModel& model, CardDetailController& page, CardUpgradeModel& upgradeScreen,
                           OverlayLoadingModel& overlay, GeneralPopupModel& popup, const PlayerModel& player,
                           const InventoryModel& inventory, StoreModel& storeModel, InventoryService& inventoryService,
                           PlayerService& players, TeamsService& teams, StoreService& store,
                           const StoreCardPriceComputer& prices, IAnalytics& analytics)
        : _model(model), _page(page), _upgradeScreen(upgradeScreen), _overlay(overlay), _popup(popup), _player(player),
          _inventory(inventory), _storeModel(storeModel), _inventoryService(inventoryService), _players(players),
          _teams(teams), _store(store), _prices(prices), _analytics(analytics) {}

    void Initialize();

private:
    void RequestUpgrade(int cardId);
    // Expects a card that RequestUpgrade has already found and judged affordable; it does not
    // check the coins again.
    Task<> Upgrade(int cardId);
    void Purchase(int quantity);
    void Refuse(GeneralPopupType reason);

    CardDetailModel& _model;
    CardDetailController& _page;
    CardUpgradeModel& _upgradeScreen;
    OverlayLoadingModel& _overlay;
    GeneralPopupModel& _popup;
    // Const, as balances are only compared here. A changed balance comes in through the services.
    const PlayerModel& _player;
    const InventoryModel& _inventory;
    StoreModel& _storeModel;
    InventoryService& _inventoryService;
    PlayerService& _players;
    TeamsService& _teams;
    StoreService& _store;
    const StoreCardPriceComputer& _prices;
    IAnalytics& _analytics;
};

} // namespace qd
