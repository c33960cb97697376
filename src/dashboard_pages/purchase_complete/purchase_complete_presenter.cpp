/*
 * Shows the purchased items one after another from a queue. The model's content fills the queue,
 * `startAnimatingContent` shows the first item, and each `next` shows another until none is left
 * and `proceedToDismiss` is set. Closing takes a separate call to `dismissPage`. Timers that
 * belong to the item on screen are owned by `_whileItemShows`, which is released before the next
 * item appears.
 */
#include "dashboard_pages/purchase_complete/purchase_complete_presenter.h"

#include "dashboard_pages/purchase_complete/purchased_item_art.h"
#include "domain/cards/game_card_model.h"

namespace qd {
namespace {

using ItemType = PurchasedItem::Type;

// After this the card is shown even if the inventory has not caught up, so a slow update cannot
// block the scene.
constexpr Seconds LongestWaitForCards = 3s;

bool IsPack(const PurchasedItem& item) {
    return item.ItemType == ItemType::StandardPack || item.ItemType == ItemType::PremiumPack;
}

} // namespace

void PurchaseCompletePresenter::OnCreate() {
    _model->PurchaseContent.WhereTrue().Subscribe(*this, [this](const PurchaseContentPtr& content) {
        _purchaseItemsQueue.assign(content->Items.begin(), content->Items.end());
        // The baseline has to be read now, before the bought copies arrive. It stays 0 when the
        // first item is no card.
        if (const auto& first = content->Items.front(); first.ItemType == ItemType::GameCard)
            _copiesAtOpening = CopiesOf(first);
    });
}

void PurchaseCompletePresenter::startAnimatingContent() {
    Handle([this] {
        if (!_purchaseItemsQueue.empty()) ShowFirstItem();
    });
}

void PurchaseCompletePresenter::next() {
    Handle([this] {
        // An empty queue means that the last item is already on screen.
        if (_purchaseItemsQueue.empty()) _proceedToDismiss = true;
        else AnimateNextPurchaseItem();
    });
}

void PurchaseCompletePresenter::dismissPage() {
    Handle([this] {
        _dismissed = true;
        _model->RequestDismiss.Execute();
    });
}

Task<> PurchaseCompletePresenter::ShowFirstItem() {
    const Seconds deadline = Time::Elapsed() + LongestWaitForCards;
    co_await WaitUntil(*this, [this, deadline] { return BoughtCardsHaveArrived() || Time::Elapsed() >= deadline; });
    AnimateNextPurchaseItem();
}

bool PurchaseCompletePresenter::BoughtCardsHaveArrived() const {
    const PurchasedItem& first = _purchaseItemsQueue.front();
    // With 2 copies at the opening, the wait ends once a third is held. Items other than cards
    // never wait.
    return first.ItemType != ItemType::GameCard || CopiesOf(first) > _copiesAtOpening;
}

int PurchaseCompletePresenter::CopiesOf(const PurchasedItem& card) const {
    const GameCardPtr held = _cards->GetGameCard(card.GameCardId);
    // A card not yet owned counts as 0 copies, so its very first copy already registers as an
    // arrival.
    return held ? held->Quantity() : 0;
}

void PurchaseCompletePresenter::AnimateNextPurchaseItem() {
    // Drops the timers of the previous item, which could otherwise unlock this one too early or
    // emit a signal meant for the last.
    _whileItemShows.Release();
    // Copied, since `pop_front` destroys the element and the delayed pack animation still needs
    // the item.
    const PurchasedItem item = _purchaseItemsQueue.front();
    _purchaseItemsQueue.pop_front();

    _canProceed = false;
    // Packs stay locked longer because they only start to fly after 1s; this leaves that animation
    // 400ms before the player can go on.
    After(_whileItemShows, IsPack(item) ? 1400ms : 200ms, [this] { _canProceed = true; });
    _picture = PictureOf(item);
    _valueText = fmt::format("×{}", item.Quantity);
    if (item.ItemType == ItemType::GameCard) ShowCard(item);
    // Set after the picture, value and card, so that whoever reacts to the type or to `itemShown`
    // reads the new item throughout.
    _itemType = item.ItemType;
    Q_EMIT itemShown();
    if (IsPack(item)) After(_whileItemShows, 1s, [this, item] { StartNewPacksAnimation(item); });
}

void PurchaseCompletePresenter::ShowCard(const PurchasedItem& item) {
    const GameCardPtr card = _cards->GetGameCard(item.GameCardId);
    if (!card) return;
    if (!_progressAnimation->ApplyProgressAnimation) {
        _card = GameCardModelCreator::CreatePurchasedItemGameCardModel(*card);
        return;
    }
    // With 2 copies at the opening and 3 bought, an updated inventory gives 5 - 3 = 2. One that is
    // still late gives 2 - 3 = -1, which the baseline lifts back to 2.
    const int copiesBefore = std::max(card->Quantity() - item.Quantity, _copiesAtOpening);
    _card = GameCardModelCreator::CreateGameCardReadyForProgressAnimation(*card, copiesBefore, item.Quantity,
                                                                          card->LastName());
    After(_whileItemShows, 300ms, [this] { Q_EMIT progressAnimationDue(); });
}

void PurchaseCompletePresenter::StartNewPacksAnimation(const PurchasedItem& packs) {
    auto& command = packs.ItemType == ItemType::PremiumPack ? _packStack->AnimateNewPremiumPacks
                                                            : _packStack->AnimateNewStandardPacks;
    // The centre is read when the timer fires, not when the item appeared, so the packs start from
    // where the item is by then.
    command.Execute({_itemCentre.Value(), packs.Quantity});
}

} // namespace qd
