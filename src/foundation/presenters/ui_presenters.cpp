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
    Show(VisibilityFor(active));
    if (active) _pageAnalytics->SendPageOpenEvent(AnalyticsPageName());
}

void ClosablePresenter::Show(bool visible) {
    ToggleVisibility(visible);
    // Also when it is shown twice over: a second entry would swallow the back key for good. One held back takes
    // no back press, which belongs to what is in front.
    _closeChain->Listeners.Remove(this);
    if (visible) _closeChain->Listeners.Add(this);
}

void CloseButtonPresenter::press() {
    Handle([this] { _model->PressCommand.Execute(); });
}

} // namespace qd
