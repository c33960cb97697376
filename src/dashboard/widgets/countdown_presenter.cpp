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
    const TimeSpan left = std::max(end - _time->UtcNow(), TimeSpan::zero());
    _secondsLeft = std::chrono::floor<std::chrono::seconds>(left).count();
    return left > TimeSpan::zero();
}

} // namespace qd
