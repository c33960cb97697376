/*
 * Keeps the chosen quantity within the store offer and its price in step, and hands the purchase
 * on as a command.
 */
#include "dashboard_pages/card_detail/card_detail_purchase_presenter.h"

namespace qd {

void CardDetailPurchasePresenter::OnCreate() {
    _model->StoreCard.WhereTrue().Subscribe(*this, [this](const StoreCardPtr& offer) {
        // The total comes first, since choose() checks against it. An offer of 5 starts at
        // quantity 1, one of 0 or less at 0.
        _total = std::max(0, offer->AvailableQuantity);
        choose(std::min(1, total()));
    });
}

void CardDetailPurchasePresenter::choose(int quantity) {
    Handle([&] {
        if (quantity < 0 || quantity > total()) return;
        _quantity = quantity;
        _price = _prices->CalculatePrice(_model->StoreCard.Value()->GameCard->CardId(), std::max(1, quantity));
    });
}

void CardDetailPurchasePresenter::purchase() {
    // A quantity of 0 shows the price of one copy, and buys one.
    Handle([this] { _model->CardPurchaseRequested.Execute(std::max(1, quantity())); });
}

} // namespace qd
