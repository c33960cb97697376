/*
 * Copies the video's state into the screen's outputs and passes the player's taps back.
 */
#include "platform/services/ads/rewarded_video_presenter.h"

#include <cmath>

namespace qd {

void RewardedVideoPresenter::OnCreate() {
    Bind(_showing, _video->Showing());
    _video->Watched().Subscribe(*this, [this](Seconds watched) {
        _progress = watched / LocalRewardedVideo::Length;
        // Rounded up: 3.2 of 5 seconds watched leaves 1.8, shown as 2.
        _secondsLeft = std::ceil(TotalSeconds(LocalRewardedVideo::Length - watched));
    });
}

void RewardedVideoPresenter::close() {
    Handle([&] { _video->Close(); });
}

void RewardedVideoPresenter::click() {
    Handle([&] { _video->Click(); });
}

} // namespace qd
