#include "dashboard/reveal/drop_reveal_page_controller.h"

#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/config/config_records.h"
#include "domain/player/player_model.h"
#include "foundation/widgets/overlay_loading_model.h"

namespace qd {

void DropRevealPageController::Initialize() {
    _reveal.Preload.WhereTrue().Subscribe(
        *this, [this](std::optional<DropRevealType> type) { _page.PreloadDropRevealPageType.ForceSet(*type); });
    _reveal.LoadedDrop.WhereTrue().Subscribe(*this, &DropRevealPageController::RevealDrop);
    _page.ClosePage.Subscribe(*this, &DropRevealPageController::HandleClosePage);
    _page.ViewIsVisible.WhereTrue().Subscribe(*this, [this] {
        _overlay.Active.Set(false);
        _reveal.ViewIsVisible.Set(true);
    });
}

void DropRevealPageController::RevealDrop(const std::optional<Drop>& drop) {
    std::vector<GameCardModelPtr> stack;
    std::vector<GameCardModelPtr> summary;
    for (const DropItem& item : drop->Items) {
        const GameCardPtr card = _creator.CreateUnownedCardByPlayFabId(item.ItemId, item.Count, 0);
        if (!card) continue; // a card that the catalogue does not know would be a null card in the reveal, a crash
        summary.push_back(GameCardModelCreator::CreateRewardCard(*card, card->LastName()));
        stack.push_back(_config.ApplyProgressAnimation ? CreateCountingUpCard(item) : summary.back());
    }
    _page.CardsForCardStack.Set(std::move(stack));
    _page.CardsForSummary.Set(std::move(summary));
    _page.CurrenciesContent.Set(drop->Currencies);
    _page.Active.Set(true);
}

GameCardModelPtr DropRevealPageController::CreateCountingUpCard(const DropItem& item) const {
    // The inventory already holds the dropped copies.
    const GameCardPtr card = _getter.GetGameCard(item.ItemId, {.Quantity = item.Count});
    return GameCardModelCreator::CreateGameCardReadyForProgressAnimation(*card, card->Quantity() - item.Count,
                                                                         item.Count, card->LastName());
}

void DropRevealPageController::HandleClosePage() {
    _reveal.LoadedDrop.Set(std::nullopt);
    _reveal.ViewIsVisible.Set(false);
    _page.ViewIsVisible.Set(false);
    _page.Active.Set(false);
    _reveal.RequestUnloadIfAppropriate.Execute();
    // Opening adds only the cards to the models: without a refresh the balances would leave out the dropped coins.
    if (!_page.CurrenciesContent.Value().empty()) _player.RequestPlayerRefresh.Execute();
}

} // namespace qd
