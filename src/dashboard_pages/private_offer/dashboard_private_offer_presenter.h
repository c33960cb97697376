/*
 * Exposes the private offer to QML: two outputs to display, and two calls that become model
 * commands, for the controller to answer.
 */
#pragma once

#include "dashboard_pages/private_offer/dashboard_private_offer_controller.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class DashboardPrivateOfferPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, packsText)
    QD_OUTPUT(QVariant, expiresAt)

public:
    Q_INVOKABLE void open();
    Q_INVOKABLE void productExpired();

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;

    Inject<DashboardPrivateOfferModel> _model{this};
};

} // namespace qd
