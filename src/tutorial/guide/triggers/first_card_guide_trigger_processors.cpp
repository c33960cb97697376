/*
 * Decides when the card upgrade and card assignment guides are due, and leads the player through
 * them. A pause in inventory changes starts Check, which waits for a clear screen, looks for the
 * configured card and asks the subclass's IsDue. A due guide goes through the optional narrator
 * and the navigation to the card's detail page to Finish, where a completed tap is recorded, so
 * that IsDue refuses from then on.
 */
#include "tutorial/guide/triggers/first_card_guide_trigger_processors.h"

#include "domain/cards/inventory_model.h"
#include "domain/player/player_model.h"
#include "domain/teams/teams_model.h"
#include "foundation/text/localization.h"

namespace qd {
namespace {

const Logger UpgradeLog = Logging::GetLog("FirstCardUpgradeGuideTriggerProcessor");

} // namespace

void CardGuideTriggerProcessor::StartObservingConditionsForTrigger() {
    if (_script.Config.DisableGuide) return;
    // Every change restarts the wait: with the upgrade guide's 2 s, changes at 0 s and 1.5 s lead
    // to one check at 3.5 s.
    Inventory.GameCards.Debounce(_script.QuietPeriod).Subscribe(*this, &CardGuideTriggerProcessor::Check);
}

Task<> CardGuideTriggerProcessor::Check() {
    co_await Tools.OnTop.WaitForClearScreen();
    // Read after the wait, during which the inventory may have changed.
    const std::vector<GameCardPtr>& cards = Inventory.GameCards.Value();
    const auto found = std::ranges::find(cards, _script.Config.TargetCardPlayFabId, &GameCard::PlayFabId);
    if (found == cards.end() || !IsDue(**found)) co_return;

    // An own copy of the pointer, as the iterator may not survive an inventory change during the
    // awaits below.
    const GameCardPtr target = *found;
    // Sent before anything is shown, so it also counts a guide whose navigation then fails.
    Tools.Analytics.SendGuideEvent(_script.Id);
    if (_script.Config.UseNarrator) co_await Narrate();
    if (co_await _navigator.NavigateToCardDetail(target->PlayFabId(), _script.Tab)) co_await Finish(target);
}

Task<> CardGuideTriggerProcessor::Narrate() {
    std::vector<std::string> terms = _script.NarratorTerms;
    // A term without a translation is left out; if none remains, the guide goes on without the
    // narrator.
    std::erase_if(terms, [](const std::string& term) { return Localization::GetTranslation(term, false).empty(); });
    return terms.empty() ? CompletedTask() : Tools.Requests.RequestNarrator(std::move(terms));
}

FirstCardUpgradeGuideTriggerProcessor::FirstCardUpgradeGuideTriggerProcessor(const GuideTools& tools,
                                                                             const InventoryModel& inventory,
                                                                             GuideCardDetailNavigator& navigator,
                                                                             const PlayerModel& player)
    : CardGuideTriggerProcessor({tools.Config.CardUpgradeGuideConfig,
                                 GuideId::CardUpgrade,
                                 2s,
                                 {"NarratorCardUpgradeA", "NarratorCardUpgradeB", "NarratorCardUpgradeC"},
                                 CardDetailTab::Upgrade},
                                tools, inventory, navigator),
      _player(player) {}

bool FirstCardUpgradeGuideTriggerProcessor::IsDue(const GameCard& target) const {
    // Any card with a level other than 0 counts as upgraded, and then only the configuration
    // switch keeps the guide possible.
    const bool hasUpgraded =
        std::ranges::any_of(Inventory.GameCards.Value(), [](const GameCardPtr& card) { return card->Level() != 0; });
    if (hasUpgraded && !Tools.Config.CardUpgradeGuideConfig.TriggerGuideEvenWhenPlayerHasUpgradedCardsInInventory)
        return false;
    // Coins equal to the price are enough: 100 coins for a price of 100 pass, 99 don't.
    return !Tools.HistoryService.History().PlayerDidUpgradeCard && target.HasCardsForUpgrade() &&
           _player.GlintCoins.Value() >= target.RequiredCoinsForUpgrade();
}

Task<> FirstCardUpgradeGuideTriggerProcessor::Finish(GameCardPtr) {
    // No tap, no record: the guide can then come due again with a later inventory change.
    if (co_await Tools.Buttons.ClickOnceShown("CardDetailUpgradeButton", UpgradeLog))
        Tools.HistoryService.RecordDidUpgradeFirstCardEver();
}

FirstCardAssignmentGuideTriggerProcessor::FirstCardAssignmentGuideTriggerProcessor(const GuideTools& tools,
                                                                                   const InventoryModel& inventory,
                                                                                   GuideCardDetailNavigator& navigator,
                                                                                   const TeamsModel& teams)
    : CardGuideTriggerProcessor({tools.Config.CardAssignmentGuideConfig,
                                 GuideId::CardAssign,
                                 1s,
                                 {"NarratorCardAssignmentA", "NarratorCardAssignmentB", "NarratorCardAssignmentC"},
                                 CardDetailTab::YourTeam},
                                tools, inventory, navigator),
      _teams(teams) {}

bool FirstCardAssignmentGuideTriggerProcessor::IsDue(const GameCard& target) const {
    const TeamPtr team = _teams.CurrentTeam.Value();
    if (!team) return false;
    // One on-loan card missing from the team is taken as a team already changed by the player.
    const bool allOnLoan =
        std::ranges::all_of(OnLoanCardsModel::OnBoardingTeam, [&](int cardId) { return team->Contains(cardId); });
    if (!allOnLoan && !Tools.Config.CardAssignmentGuideConfig.TriggerGuideEvenWhenPlayerUpdatedTeamInThePast)
        return false;
    return !Tools.HistoryService.History().PlayerDidAssignCard && target.Level() != 0 &&
           !team->Contains(target.CardId());
}

Task<> FirstCardAssignmentGuideTriggerProcessor::Finish(GameCardPtr target) {
    const bool keeper = target->CardType() == CardType::Keeper;
    if (co_await Tools.Buttons.Click(keeper ? "CardDetailAssignKeeperButton" : "CardDetailAssignStriker1Button", Log))
        Tools.HistoryService.RecordDidAssignFirstCardEver();
}

} // namespace qd
