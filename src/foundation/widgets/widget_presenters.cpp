/*
 * Drives three small widgets: the loading overlay, a countdown split into units, and the version
 * label.
 */
#include "foundation/widgets/widget_presenters.h"

#include "foundation/build_info/build_meta_data.h"

namespace qd {

void OverlayLoadingPresenter::setAsIdle() {
    Handle([this] { _model->Active.Set(false); });
}

void OverlayLoadingPresenter::purchaseCompletedAnimationCompleted() {
    Handle([this] { After(*this, 0.8s, [this] { setAsIdle(); }); });
}

void SegmentedCountdownPresenter::OnEnable() {
    _endTime.Subscribe(WhileEnabled, [this] { Refresh(); });
    // The end time alone would not move the figures, so each frame recomputes them too.
    EveryFrame(WhileEnabled, [this] { Refresh(); });
}

void SegmentedCountdownPresenter::Refresh() {
    const TimeSpan left = _endTime.Value().value<DateTime>() - _time->UtcNow();
    if (left <= 0ms) return;
    _days = left / 24h;
    // Whole days are taken off: 25 h left gives 1 day and 1 hour.
    _hours = left / 1h % 24;
    _minutes = left / 1min % 60;
    _seconds = left / 1s % 60;
}

void AppVersionPresenter::OnCreate() {
    // A name that is no EnvironmentPurpose makes value() throw.
    _text = fmt::format("{} ({})", BuildMetaData::Instance().FullVersionText(),
                        ParseEnum<EnvironmentPurpose>(_environmentPurpose.Value().toStdString()).value());
}

} // namespace qd
