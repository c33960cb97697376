#pragma once

#include "dashboard/pack_stack/open_ready_stack_model.h"
#include "platform/engine/presenter.h"

namespace qd {

class OpenReadyStackPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, shown)
    QD_OUTPUT(bool, phantom)
    /// From the call for new packs until the stack has settled after them
    QD_OUTPUT(bool, receiving)
    QD_OUTPUT(int, count)
    QD_OUTPUT(int, tier)
    QD_OUTPUT(QString, picture)

public:
    Q_INVOKABLE void open();
    /// The view calls it once for every pack of `packsLaunched`.
    Q_INVOKABLE void packLanded();

Q_SIGNALS:
    void packsLaunched(const QString& picture, QPointF origin, int count);

private:
    void OnCreate() override;
    void ShowTopContainer(const OpenReadyContainerPtr& container);
    Task<> AnimateNewPacks(DropRevealType kind, NewPacksAnimation animation);
    void SettleUnlessPacksFly();

    Inject<OpenReadyStackModel> _model{this};
    int _packsInFlight = 0;
};

} // namespace qd
