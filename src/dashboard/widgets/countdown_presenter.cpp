#include "dashboard/widgets/countdown_presenter.h"

#include "platform/runtime/timers.h"

namespace qd {

void CountdownPresenter::Restart(const QVariant& endTime) {
    _running.Release();
    _hasEnd = endTime.metaType() == QMetaType::fromType<DateTime>();
    if (!hasEnd()) return;
    const auto end = endTime.value<DateTime>();
    ShowTimeLeft(end);
    EveryFrame(_running, [this, end] {
        if (ShowTimeLeft(end)) return;
        _running.Release();
        Q_EMIT finished();
    });
}

bool CountdownPresenter::ShowTimeLeft(DateTime end) {
    const TimeSpan left = end - _time->UtcNow();
    // At the end the label keeps the last time it showed.
    if (left <= TimeSpan::zero()) return false;
    _secondsLeft = std::chrono::floor<std::chrono::seconds>(left).count();
    return true;
}

} // namespace qd
