/*
 * Repeats single taps until the detail page shows the wanted card, then taps once more if the page
 * is on another tab. Each step is chosen afresh from the navigation, list and detail models, so no
 * route is remembered between taps. A button that cannot be tapped ends the whole walk with false.
 */
#include "tutorial/guide/triggers/guide_card_detail_navigator.h"

#include "dashboard/my_cards/my_cards_page_model.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "domain/cards/inventory_model.h"
#include "tutorial/guide/triggers/guide_buttons.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("GuideCardDetailNavigator");

} // namespace

Task<bool> GuideCardDetailNavigator::NavigateToCardDetail(std::string playFabId, CardDetailTab tab) {
    const std::vector<GameCardPtr>& cards = _inventory.GameCards.Value();
    const auto found = std::ranges::find(cards, playFabId, &GameCard::PlayFabId);
    if (found == cards.end()) {
        Log.Error("Card with PlayFabId {} not found in inventory.", playFabId);
        co_return false;
    }
    // Copied before the first await, since the inventory's list may change while the player taps
    // and would leave `found` dangling.
    const GameCardPtr card = *found;
    while (!DetailShows(*card))
        if (!co_await TakeStepTowards(card)) co_return false;
    if (_detail.CurrentTab.Value() == tab) co_return true;
    co_return co_await _buttons.Click(tab == CardDetailTab::Upgrade ? "CardDetailUpgradeTab" : "CardDetailYourTeamTab",
                                      Log);
}

bool GuideCardDetailNavigator::DetailShows(const GameCard& card) const {
    return _detail.Active.Value() && _detail.DetailedCard.Value()->CardId == card.CardId();
}

Task<bool> GuideCardDetailNavigator::TakeStepTowards(GameCardPtr card) {
    // Another card's page may be open, so it is closed before the next tap is chosen.
    _detail.Active.Set(false);
    if (_navigation.CurrentPath.Value() != DashboardNavigationPath::MyCards)
        co_return co_await _buttons.Click("MyTeamTabButton", Log);

    const bool keeper = card->CardType() == CardType::Keeper;
    if (_myCards.ActiveTab.Value() != (keeper ? MyCardsTab::Keepers : MyCardsTab::Strikers))
        co_return co_await ClickInList(keeper ? "MyTeamGoalkeepersTabButton" : "MyTeamStrikersTabButton");
    co_return co_await ClickInList(card->PlayFabId());
}

Task<bool> GuideCardDetailNavigator::ClickInList(std::string id) {
    _myCards.GuideTargetInView.Set(id);
    const bool clicked = co_await _buttons.ClickOnceShown(id, Log);
    // Cleared whether or not the tap came, so that no stale target stays behind in the model.
    _myCards.GuideTargetInView.Set({});
    co_return clicked;
}

} // namespace qd
