#pragma once

#include "dashboard/drop_detail/drop_detail_model.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class DropDetailPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, action)
    QD_OUTPUT(bool, premium)
    QD_OUTPUT(int, tier)
    QD_OUTPUT(QString, picture)
    QD_OUTPUT(QVariant, content)
    /// The whole wait, or "0s" once it is over.
    QD_OUTPUT(QString, deliveryTime)
    /// Only while the container is unlocking.
    QD_OUTPUT(QVariant, unlocksAt)
    QD_OUTPUT(int, price)
    /// The price to open now as rich text: the gems' icon and the figure, without a blank between them.
    QD_OUTPUT(QString, gemsPrice)
    QD_OUTPUT(QString, adState)
    QD_OUTPUT(QString, adText)

public:
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void startUnlocking() { Request(&DropDetailModel::StartUnlockingDropContainer); }
    Q_INVOKABLE void openForGems() { Request(&DropDetailModel::UnlockInstantlyDropContainerRequested); }
    Q_INVOKABLE void open() { Request(&DropDetailModel::OpenUnlockedDropContainer); }
    Q_INVOKABLE void watchAd();
    Q_INVOKABLE void countdownFinished();

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;
    void Show(const LockableContainerPtr& container);
    void StartCountdownIfAppropriate(LockableContainer::State state);
    void Request(Command<LockableContainerPtr> DropDetailModel::* command);

    Inject<DropDetailModel> _model{this};
};

} // namespace qd
