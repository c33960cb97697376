#include "tutorial/guide/triggers/guide_card_detail_navigator.h"

#include "dashboard/my_cards/my_cards_page_model.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "tutorial/guide/triggers/dashboard_dialogs.h"
#include "tutorial/guide/triggers/guide_buttons.h"

namespace qd {

Task<bool> GuideCardDetailNavigator::NavigateToCardDetail(GameCardPtr card, CardDetailTab tab) {
    while (!DetailShows(*card))
        if (!co_await TakeStepTowards(card)) co_return false;
    // Opened in the store, the page has the purchase bar in place of the upgrade button.
    _detail.UpgradeTabContext.Set(UpgradeTabContext::Upgrade);
    if (_detail.CurrentTab.Value() == tab) co_return true;
    co_return co_await _buttons.Click(tab == CardDetailTab::Upgrade ? "CardDetailUpgradeTab" : "CardDetailYourTeamTab");
}

bool GuideCardDetailNavigator::DetailShows(const GameCard& card) const {
    return _detail.Active.Value() && _detail.DetailedCard.Value()->CardId == card.CardId();
}

Task<bool> GuideCardDetailNavigator::TakeStepTowards(GameCardPtr card) {
    _dialogs.CloseAll();
    if (_navigation.CurrentPath.Value() != DashboardNavigationPath::MyCards)
        co_return co_await _buttons.Click("MyTeamTabButton");

    const bool keeper = card->CardType() == CardType::Keeper;
    if (_myCards.ActiveTab.Value() != (keeper ? MyCardsTab::Keepers : MyCardsTab::Strikers))
        co_return co_await ClickInList(keeper ? "MyTeamGoalkeepersTabButton" : "MyTeamStrikersTabButton");
    co_return co_await ClickInList(card->PlayFabId());
}

Task<bool> GuideCardDetailNavigator::ClickInList(std::string id) {
    _myCards.GuideTargetInView.Set(id);
    const bool clicked = co_await _buttons.Click(id);
    _myCards.GuideTargetInView.Set({});
    co_return clicked;
}

} // namespace qd
