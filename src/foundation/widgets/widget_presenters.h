#pragma once

#include "foundation/presenters/ui_presenters.h"
#include "foundation/time/time_provider.h"
#include "foundation/widgets/overlay_loading_model.h"

namespace qd {

class OverlayLoadingPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void setAsIdle();
    /// The end of a purchase's animation, which stays for 800 ms of game time before the overlay goes.
    Q_INVOKABLE void purchaseCompletedAnimationCompleted();

private:
    UIWidgetModel& Model() override { return *_model; }

    Inject<OverlayLoadingModel> _model{this};
};

/// The time left until `endTime`, a wrapped `DateTime`. Once that has passed, the last figures stay.
class SegmentedCountdownPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QVariant, endTime)
    QD_OUTPUT(int, days)
    QD_OUTPUT(int, hours)
    QD_OUTPUT(int, minutes)
    QD_OUTPUT(int, seconds)

private:
    void OnEnable() override;
    void Refresh();

    Inject<ITimeProvider> _time{this};
};

class AppVersionPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The name of the `EnvironmentPurpose` that the label shows.
    QD_INPUT(QString, environmentPurpose)
    QD_OUTPUT(QString, text)

private:
    void OnCreate() override;
};

} // namespace qd
