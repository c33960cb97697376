#pragma once

#include "dashboard_pages/card_detail/card_detail_model.h"

namespace qd {

class GuideButtons;
struct DashboardDialogs;
struct DashboardNavigationModel;
struct MyCardsPageModel;

/// Leads the player, tap by tap, from wherever they are to a tab of a card's detail page.
class GuideCardDetailNavigator : public Owner {
public:
    GuideCardDetailNavigator(GuideButtons& buttons, const DashboardNavigationModel& navigation,
                             MyCardsPageModel& myCards, CardDetailModel& detail, DashboardDialogs& dialogs)
        : _buttons(buttons), _navigation(navigation), _myCards(myCards), _detail(detail), _dialogs(dialogs) {}

    /// False when a button on the way is missing.
    Task<bool> NavigateToCardDetail(GameCardPtr card, CardDetailTab tab);

private:
    bool DetailShows(const GameCard& card) const;
    /// One tap nearer to the card's detail page.
    Task<bool> TakeStepTowards(GameCardPtr card);
    Task<bool> ClickInList(std::string id);

    GuideButtons& _buttons;
    const DashboardNavigationModel& _navigation;
    MyCardsPageModel& _myCards;
    CardDetailModel& _detail;
    DashboardDialogs& _dialogs;
};

} // namespace qd
