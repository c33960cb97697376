#pragma once

#include "dashboard/drop_detail/drop_detail_model.h"
#include "dashboard/profile/player_profile_popup_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/settings/settings_dialog_model.h"
#include "dashboard_pages/card_detail/card_detail_model.h"

namespace qd {

/// What the player may have opened over the pages. A guide does not wait for these: it closes them before it points
/// at what lies underneath.
struct DashboardDialogs {
    CardDetailModel& CardDetail;
    DropDetailModel& DropDetail;
    GenericStoreProductDetailModel& ProductDetail;
    PlayerProfilePopupModel& Profile;
    SettingsDialogModel& Settings;

    void CloseAll() {
        for (Property<bool>* const active :
             {&CardDetail.Active, &DropDetail.Active, &ProductDetail.Active, &Profile.Active, &Settings.Active})
            active->Set(false);
    }
};

} // namespace qd
