#include "dashboard/weekly_group/leaderboard_group_popup_presenter.h"

namespace qd {

void LeaderboardGroupPopupPresenter::Initialize() {
    // Popups come one at a time: this one waits for the screens over the dashboard, and for the pack it would hide.
    CombineLatest(_levelUp->Active, _generalPopup->Active, _reveal->ViewIsVisible,
                  _purchaseComplete->PurchaseCompleteSceneVisible, _home->ContainersArriving, _model->ScreensOver)
        .Subscribe(*this, [this](const auto& screens) {
            const auto& [levelUp, generalPopup, reveal, purchaseComplete, arriving, screensOver] = screens;
            _heldBack = levelUp || generalPopup || reveal || purchaseComplete || arriving > 0 || screensOver > 0;
            RefreshVisibility();
        });
}

} // namespace qd
