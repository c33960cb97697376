#include "foundation/presenters/ui_presenters.h"

#include "platform/engine/translations.h"

namespace qd {

const Logger UIWidgetPresenter::Log = Logging::GetLog("Type");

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
    UpdateTexts();
}

void ClosablePresenter::OnEnable() {
    // Only while enabled; a page or popup that is disabled misses the changes of language meanwhile.
    Translations::Language().Skip(1).Subscribe(WhileEnabled, [this] { UpdateTexts(); });
}

void ClosablePresenter::OnActiveChanged(bool active) {
    const bool visible = VisibilityFor(active);
    ToggleVisibility(visible);
    // The opening is told before the page takes its place in the close chain.
    if (active) _pageAnalytics->SendPageOpenEvent(AnalyticsPageName());
    Register(visible);
}

void ClosablePresenter::Show(bool visible) {
    ToggleVisibility(visible);
    Register(visible);
}

void ClosablePresenter::Register(bool visible) {
    // Also when it is shown twice over: a second entry would swallow the back key for good. One held back takes
    // no back press, which belongs to what is in front.
    _closeChain->Listeners.Remove(this);
    if (visible) _closeChain->Listeners.Add(this);
}

void CloseButtonPresenter::press() {
    Handle([this] { _model->PressCommand.Execute(); });
}

} // namespace qd
