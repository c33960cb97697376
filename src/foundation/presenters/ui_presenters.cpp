#include "foundation/presenters/ui_presenters.h"

#include "platform/engine/translations.h"

namespace qd {

void UIWidgetPresenter::OnCreate() {
    Model().Active.Subscribe(*this, [this](bool active) { ToggleVisibility(ActiveCheck(active)); });
    Initialize();
}

void ClosablePresenter::close() {
    Handle([this] { Close(); });
}

void ClosablePresenter::OnCreate() {
    OnRelease([this] { _closeChain->Listeners.Remove(this); });
    ModelActive().Subscribe(*this, &ClosablePresenter::OnActiveChanged);
    Initialize();
    Translations::Language().Subscribe(*this, &ClosablePresenter::UpdateTexts);
}

void ClosablePresenter::OnActiveChanged(bool active) {
    ToggleVisibility(VisibilityFor(active));
    // Also when it is activated twice over: a second entry would swallow the back key for good.
    _closeChain->Listeners.Remove(this);
    if (!active) return;
    _pageAnalytics->SendPageOpenEvent(AnalyticsPageName());
    _closeChain->Listeners.Add(this);
}

void CloseButtonPresenter::press() {
    Handle([this] { _model->PressCommand.Execute(); });
}

} // namespace qd
