#pragma once

#include "foundation/time/time_provider.h"
#include "platform/engine/presenter.h"

namespace qd {

/// Counts down to a moment of the trusted clock. The label keeps the last text it was given: the static text when
/// that changes, else the time left, also once the end has come or the end time is cleared.
class CountdownPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `DateTime`; anything else stops the countdown.
    QD_INPUT(QVariant, endTime)
    QD_INPUT(QString, staticText)
    QD_INPUT(QString, prefix)
    QD_OUTPUT(QString, text)

Q_SIGNALS:
    /// Once for each end time, and never in the frame in which it was set.
    void finished();

private:
    void OnCreate() override;
    void OnDestroy() override { _running.Release(); }
    void Restart(const QVariant& endTime);
    bool ShowTimeLeft(DateTime end);

    Inject<ITimeProvider> _time{this};
    Owner _running;
};

} // namespace qd
