/*
 * Builds the tiles of the card collection, one list for strikers and one for keepers, and keeps
 * both sorted by the active filter. A change of inventory makes new tiles, while a change of
 * filter just reorders the existing ones. Taps on a tile lead to the card detail through a
 * subscription that lives as long as that set of tiles.
 */
#include "dashboard_pages/my_cards/my_cards_page_controller.h"

#include <set>

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard_pages/card_detail/card_detail_model.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/inventory_model.h"

namespace qd {

void MyCardsPageController::Initialize() {
    _model.CloseCommand.Subscribe(*this,
                                  [this] { _navigation.Navigate.Execute(DashboardNavigationTrigger::ReturnToHome); });
    _inventory.GameCards.Subscribe(*this, &MyCardsPageController::Rebuild);
    _model.FilterUpdateRequested.Subscribe(*this, &MyCardsPageController::Sort);
}

void MyCardsPageController::Rebuild(const std::vector<GameCardPtr>& owned) {
    // Releasing the old scope drops the tap subscriptions of the previous tiles; the new scope
    // must be in place before CreateTiles subscribes to it.
    std::exchange(_tileTaps, NewScope())->Release();
    _model.StrikerGameCardModels.Set(CreateTiles(owned, CardType::Striker));
    _model.KeeperGameCardModels.Set(CreateTiles(owned, CardType::Keeper));
}

// The cards are taken by value because the list is filtered and extended here, while the inventory
// must stay unchanged.
std::vector<GameCardModelPtr> MyCardsPageController::CreateTiles(std::vector<GameCardPtr> cards, CardType type) {
    std::erase_if(cards, [type](const GameCardPtr& card) { return card->CardType() != type; });
    std::set<std::string> owned;
    for (const GameCardPtr& card : cards) owned.insert(card->PlayFabId());
    // Cards the player lacks are added from the catalogue; entries without an id are left out.
    // With ten strikers listed, all with ids, and three of them owned, seven are added.
    for (const GameCardConfiguration* card : _catalogue.AllGameCardConfigurations())
        if (card->CardType() == type && !card->PlayfabId.empty() && !owned.contains(card->PlayfabId))
            cards.push_back(_creator.CreateUnownedCardByCardId(card->CardId, 0, 0));

    std::vector<GameCardModelPtr> tiles;
    for (const GameCardPtr& card : cards) {
        tiles.push_back(GameCardModelCreator::CreateForCardsInMyCardsScroller(*card));
        tiles.back()->CardDetailRequested.Subscribe(
            *_tileTaps, [this](int cardId) { _detail.CardDetailRequested.Execute(cardId); });
    }
    // Sorting by the active filter keeps the chosen order when the inventory changes.
    return CardsSorter::SortCards(std::move(tiles), _model.ActiveFilter.Value());
}

void MyCardsPageController::Sort(CardsFilter filter) {
    _model.ActiveFilter.Set(filter);
    // Both lists: the other tab would show this filter's name over a list in another order, a plainly wrong result.
    for (auto* const tiles : {&_model.StrikerGameCardModels, &_model.KeeperGameCardModels})
        tiles->ForceSet(CardsSorter::SortCards(tiles->Value(), filter));
}

} // namespace qd
