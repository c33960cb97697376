/*
 * Declares the controller of the card collection page, which combines the player's inventory with
 * the catalogue of all cards. Inventory, catalogue and creator are read through const references;
 * results go to the page model, and taps and closing go to the detail and navigation models.
 */
#pragma once

#include "dashboard/my_cards/my_cards_page_model.h"
#include "domain/cards/game_card.h"

namespace qd {

class GameCardCreatorService;
struct CardConfigurations;
struct CardDetailModel;
struct DashboardNavigationModel;
struct InventoryModel;

/// Keeps a tile for every card of the game, owned or not.
class MyCardsPageController : public Owner {
public:
    MyCardsPageController(MyCardsPageModel& model, CardDetailModel& detail, DashboardNavigationModel& navigation,
                          const InventoryModel& inventory, const CardConfigurations& catalogue,
                          const GameCardCreatorService& creator)
        : _model(model), _detail(detail), _navigation(navigation), _inventory(inventory), _catalogue(catalogue),
          _creator(creator) {}

    void Initialize();

private:
    void Rebuild(const std::vector<GameCardPtr>& owned);
    std::vector<GameCardModelPtr> CreateTiles(std::vector<GameCardPtr> cards, CardType type);
    void Sort(CardsFilter filter);

    MyCardsPageModel& _model;
    CardDetailModel& _detail;
    DashboardNavigationModel& _navigation;
    const InventoryModel& _inventory;
    const CardConfigurations& _catalogue;
    const GameCardCreatorService& _creator;
    // Owns the tap subscriptions of the current tiles. It starts with a scope so that the first
    // Rebuild has one to release.
    std::shared_ptr<Owner> _tileTaps = NewScope();
};

} // namespace qd
