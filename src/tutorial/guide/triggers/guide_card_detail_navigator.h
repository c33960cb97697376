#pragma once

#include "dashboard_pages/card_detail/card_detail_model.h"

namespace qd {

class GuideButtons;
struct DashboardNavigationModel;
struct InventoryModel;
struct MyCardsPageModel;

/// Leads the player, tap by tap, from wherever they are to a tab of a card's detail page.
class GuideCardDetailNavigator : public Owner {
public:
    GuideCardDetailNavigator(GuideButtons& buttons, const DashboardNavigationModel& navigation,
                             MyCardsPageModel& myCards, CardDetailModel& detail, const InventoryModel& inventory)
        : _buttons(buttons), _navigation(navigation), _myCards(myCards), _detail(detail), _inventory(inventory) {}

    /// False when the card is not in the inventory or a button on the way is missing.
    Task<bool> NavigateToCardDetail(std::string playFabId, CardDetailTab tab);

private:
    bool DetailShows(const GameCard& card) const;
    /// One tap nearer to the card's detail page.
    Task<bool> TakeStepTowards(GameCardPtr card);
    Task<bool> ClickInList(std::string id);

    GuideButtons& _buttons;
    const DashboardNavigationModel& _navigation;
    MyCardsPageModel& _myCards;
    CardDetailModel& _detail;
    const InventoryModel& _inventory;
};

} // namespace qd
