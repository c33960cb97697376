#include "dashboard/ads/low_energy_popup_controller.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "foundation/widgets/general_popup_model.h"
#include "services/ads/ads_model.h"

namespace qd {

void LowEnergyPopupController::Initialize() {
    // Activated with its popup; only its own ways out end it, so it stays active when a reward closes the popup.
    CombineLatest(_popups.Active, _popups.PopupType).Subscribe(*this, [this](bool active, GeneralPopupType type) {
        if (active && type == GeneralPopupType::LowOnEnergy) _model.Active.Set(true);
    });
    // The store comes up before the popup goes, so that nothing sees the dashboard uncovered in between.
    _model.GoToStoreRequested.Subscribe(*this, [this] {
        _navigation.Navigate.Execute(DashboardNavigationTrigger::OpenStore);
        _model.Active.Set(false);
        _popups.Active.Set(false);
    });
    _model.AdRequested.Subscribe(*this,
                                 [this] { _ads.RequestAd.Execute({AdPlacements::EnergyRefill, EnergyAdReward{}}); });
}

} // namespace qd
