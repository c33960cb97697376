/*
 * Gives QML the running video's state as outputs, and two calls to act on it.
 */
#pragma once

#include "platform/engine/presenter.h"
#include "platform/services/ads/local_rewarded_video.h"

namespace qd {

class RewardedVideoPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, showing)
    /// From 0 to 1.
    QD_OUTPUT(double, progress)
    QD_OUTPUT(int, secondsLeft)

public:
    Q_INVOKABLE void close();
    Q_INVOKABLE void click();

private:
    void OnCreate() override;

    // The concrete class, as `IRewardedVideo` has no `Showing`, `Watched` or `Click`.
    Inject<LocalRewardedVideo> _video{this};
};

} // namespace qd
