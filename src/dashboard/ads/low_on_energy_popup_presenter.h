/*
 * Presents the popup shown when energy runs low and passes the player's choice to
 * LowEnergyPopupModel, where LowEnergyPopupController handles it.
 */
#pragma once

#include "dashboard/ads/low_energy_popup_controller.h"
#include "foundation/presenters/ui_presenters.h"
#include "foundation/text/text_icons.h"
#include "foundation/widgets/general_popup_model.h"
#include "services/ads/ads_service.h"

namespace qd {

class LowOnEnergyPopupPresenter : public qd::UIPopupPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, adState)
    QD_OUTPUT(QString, adText)

public:
    Q_INVOKABLE void goToStore() {
        Handle([this] { _model->GoToStoreRequested.Execute(); });
    }

    Q_INVOKABLE void watchAd() {
        Handle([this] { _model->AdRequested.Execute(); });
    }

private:
    UIWidgetModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "LowOnEnergyPopup"; }
    void Initialize() override {
        _adState = _adStates->ComputeFrom(AdPlacements::EnergyRefill);
        // The 12 is the amount of AdsRewardProviderController::EnergyReward, written out by hand.
        _adText = QString("WATCH AD\n GET ") + QuendrelTextIcons::Energy + " 12";
    }
    // Clears both flags: the controller raises the model's own flag when the general popup comes
    // up, and does not clear it when that popup closes.
    void Close() override {
        _model->Active.Set(false);
        _popups->Active.Set(false);
    }

    Inject<LowEnergyPopupModel> _model{this};
    Inject<GeneralPopupModel> _popups{this};
    Inject<AdButtonStateComputer> _adStates{this};
};

} // namespace qd
