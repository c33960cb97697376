/*
 * Follows the sign-in providers' question: while one is asked, the chooser is active and listens
 * in the close chain.
 */
#include "foundation/identity_chooser/identity_chooser_presenter.h"

namespace qd {

void IdentityChooserPresenter::OnCreate() {
    _providers->Asking().Subscribe(*this, [this](const std::optional<SignInProvider>& provider) {
        if (provider) {
            _provider = *provider;
            _closeChain->Listeners.Add(this);
        } else {
            _closeChain->Listeners.Remove(this);
        }
        _active = provider.has_value();
    });
}

void IdentityChooserPresenter::choose(const QString& name) {
    Handle([&] {
        // A blank name leaves the question open; otherwise "  Ann   Lee " is answered as "Ann
        // Lee".
        if (!name.trimmed().isEmpty()) _providers->Answer(name.simplified().toStdString());
    });
}

void IdentityChooserPresenter::cancel() {
    Handle([this] { Close(); });
}

} // namespace qd
