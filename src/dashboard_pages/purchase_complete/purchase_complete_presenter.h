#pragma once

#include <QPointF>
#include <deque>

#include "dashboard/pack_stack/open_ready_stack_model.h"
#include "dashboard_pages/purchase_complete/purchase_complete_controller.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/config/config_records.h"
#include "platform/engine/presenter.h"

namespace qd {

/// Steps through what a purchase or a reward gave, one item at a time.
class PurchaseCompletePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// Where the item is shown on the canvas; new packs fly to their stack from there.
    QD_INPUT(QPointF, itemCentre)
    /// The name of a `PurchasedItem::Type`; empty before the first item.
    QD_OUTPUT(QString, itemType)
    QD_OUTPUT(QString, picture)
    QD_OUTPUT(QString, valueText)
    QD_OUTPUT(QVariant, card)
    QD_OUTPUT(bool, canProceed)
    QD_OUTPUT(bool, proceedToDismiss)
    /// Asked to go; the scene is on its way out.
    QD_OUTPUT(bool, dismissed)

public:
    /// For the end of the page's entrance.
    Q_INVOKABLE void startAnimatingContent();
    Q_INVOKABLE void next();
    Q_INVOKABLE void dismissPage();

Q_SIGNALS:
    void itemShown();
    void progressAnimationDue();

private:
    void OnCreate() override;
    void OnDestroy() override { _whileItemShows.Release(); }
    Task<> ShowFirstItem();
    bool BoughtCardsHaveArrived() const;
    int CopiesOf(const PurchasedItem& card) const;
    void AnimateNextPurchaseItem();
    void ShowCard(const PurchasedItem& item);
    void StartNewPacksAnimation(const PurchasedItem& packs);

    Inject<PurchaseCompleteModel> _model{this};
    Inject<GameCardGetterService> _cards{this};
    Inject<ProgressAnimationConfig> _progressAnimation{this};
    Inject<OpenReadyStackModel> _packStack{this};
    std::deque<PurchasedItem> _purchaseItemsQueue;
    /// Of a bought card, when the scene opened; the inventory gets the new ones after that.
    int _copiesAtOpening = 0;
    Owner _whileItemShows;
};

} // namespace qd
