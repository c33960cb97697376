#include "dashboard_pages/campaign/fans_panel_presenter.h"

#include "dashboard_pages/campaign/campaign_steps.h"

namespace qd {
namespace {

QVariantMap PanelAt(int fans, const TierSpan& tier) {
    return {{"fans", fans}, {"fill", tier.FillAt(fans)}, {"tierStart", tier.Start}, {"tierEnd", tier.End.value_or(0)}};
}

} // namespace

void FansPanelPresenter::OnCreate() {
    const int lastSeen = _preferences->CachedFansValue.Value();
    _player->Fans.Subscribe(*this, [this, lastSeen](int fans) {
        UpdatePanel(lastSeen > 0 ? std::min(lastSeen, fans) : fans, fans);
        _preferences->CachedFansValue.Set(fans);
    });
    Bind(_league, _player->League);
}

void FansPanelPresenter::UpdatePanel(int previousValue, int newValue) {
    const auto previousTier = TierSpan::Around(*_config, previousValue);
    const auto newTier = TierSpan::Around(*_config, newValue);
    _before = PanelAt(previousValue, previousTier);
    _after = PanelAt(newValue, newTier);
    Q_EMIT panelSet();
    if (newValue > previousValue) Q_EMIT fansRose(TierSpan::RaisesTheNextStart(*_config, previousValue, newValue));
}

} // namespace qd
