/*
 * Shows the time left until an end time, refreshed each frame, and signals when it has run out.
 */
#include "dashboard/widgets/countdown_presenter.h"

#include "foundation/text/formatting.h"
#include "platform/runtime/timers.h"

namespace qd {

void CountdownPresenter::OnCreate() {
    _staticText.Subscribe(*this, [this](const QString& text) { _text = text; });
    _endTime.Subscribe(*this, &CountdownPresenter::Restart);
}

void CountdownPresenter::Restart(const QVariant& endTime) {
    _running.Release();
    if (endTime.metaType() != QMetaType::fromType<DateTime>()) return;
    const auto end = endTime.value<DateTime>();
    ShowTimeLeft(end);
    EveryFrame(_running, [this, end] {
        if (ShowTimeLeft(end)) return;
        // Comes before the signal, so that a countdown started by a handler of finished is not
        // released right after.
        _running.Release();
        Q_EMIT finished();
    });
}

bool CountdownPresenter::ShowTimeLeft(DateTime end) {
    const TimeSpan left = end - _time->UtcNow();
    if (left <= TimeSpan::zero()) return false;
    // Rounds down to whole seconds: with 2.9 seconds left it shows 2, and during the last second
    // 0.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
    const auto shown = QString::fromStdString(TimeFormatting::CountDownFormat(seconds));
    _text = prefix().isEmpty() ? shown : prefix() + " " + shown;
    return true;
}

} // namespace qd
