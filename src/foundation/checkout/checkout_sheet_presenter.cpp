/*
 * Shows the sheet while the checkout has an offer to ask about, and sends the player's choice back
 * as true or false.
 */
#include "foundation/checkout/checkout_sheet_presenter.h"

namespace qd {

void CheckoutSheetPresenter::OnCreate() {
    _checkout->Asking().Subscribe(*this, [this](const std::optional<CheckoutOffer>& offer) {
        if (offer) {
            _title = offer->Title;
            _price = offer->PriceText;
            _closeChain->Listeners.Add(this);
        } else {
            _closeChain->Listeners.Remove(this);
        }
        // Set last, so title and price are already in place when the sheet appears. They are not
        // cleared when the offer ends.
        _active = offer.has_value();
    });
}

void CheckoutSheetPresenter::buy() {
    Handle([this] { _checkout->Answer(true); });
}

void CheckoutSheetPresenter::cancel() {
    Handle([this] { Close(); });
}

} // namespace qd
