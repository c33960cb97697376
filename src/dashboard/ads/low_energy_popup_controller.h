/*
 * Holds the low-energy popup's state and its two ways on, the store and an ad; the presenter
 * executes the commands and the controller acts on them.
 */
#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct AdsModel;
struct DashboardNavigationModel;
struct GeneralPopupModel;

// Has an Active flag apart from that of the general popup.
struct LowEnergyPopupModel : UIDialogModel {
    Command<> GoToStoreRequested;
    Command<> AdRequested;
};

class LowEnergyPopupController : public Owner {
public:
    LowEnergyPopupController(LowEnergyPopupModel& model, GeneralPopupModel& popups, AdsModel& ads,
                             DashboardNavigationModel& navigation)
        : _model(model), _popups(popups), _ads(ads), _navigation(navigation) {}

    void Initialize();

private:
    LowEnergyPopupModel& _model;
    GeneralPopupModel& _popups;
    AdsModel& _ads;
    DashboardNavigationModel& _navigation;
};

} // namespace qd
