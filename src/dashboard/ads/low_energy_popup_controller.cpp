#include "dashboard/ads/low_energy_popup_controller.h"

#include "foundation/widgets/general_popup_model.h"
#include "services/ads/ads_model.h"

namespace qd {

void LowEnergyPopupController::Initialize() {
    CombineLatest(_popups.Active, _popups.PopupType).Subscribe(*this, [this](bool active, GeneralPopupType type) {
        _model.Active.Set(active && type == GeneralPopupType::LowOnEnergy);
    });
    _model.GoToStoreRequested.Subscribe(*this, [this] { _popups.GoToStoreRequested.Execute(); });
    _model.AdRequested.Subscribe(*this,
                                 [this] { _ads.RequestAd.Execute({AdPlacements::EnergyRefill, EnergyAdReward{}}); });
}

} // namespace qd
