#pragma once

#include "dashboard_pages/card_detail/card_detail_model.h"
#include "platform/engine/presenter.h"
#include "services/store/store_card_price_computer.h"

namespace qd {

/// Chooses how many copies of a daily store card to buy.
class CardDetailPurchasePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, quantity)
    /// The copies that can still be bought today.
    QD_OUTPUT(int, total)
    /// In gems; of one copy while the quantity is 0.
    QD_OUTPUT(int, price)

public:
    /// Ignores a quantity that is not on offer.
    Q_INVOKABLE void choose(int quantity);
    Q_INVOKABLE void purchase();

private:
    void OnCreate() override;

    Inject<CardDetailModel> _model{this};
    Inject<StoreCardPriceComputer> _prices{this};
};

} // namespace qd
