#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct AdsModel;
struct GeneralPopupModel;

struct LowEnergyPopupModel : UIDialogModel {
    Command<> GoToStoreRequested;
    Command<> AdRequested;
};

class LowEnergyPopupController : public Owner {
public:
    LowEnergyPopupController(LowEnergyPopupModel& model, GeneralPopupModel& popups, AdsModel& ads)
        : _model(model), _popups(popups), _ads(ads) {}

    void Initialize();

private:
    LowEnergyPopupModel& _model;
    GeneralPopupModel& _popups;
    AdsModel& _ads;
};

} // namespace qd
