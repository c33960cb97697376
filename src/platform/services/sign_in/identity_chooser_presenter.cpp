/*
 * Mirrors the open sign-in question to the view and passes the player's reply back; `Answer`
 * clears the question, which in turn hides the chooser.
 */
#include "platform/services/sign_in/identity_chooser_presenter.h"

namespace qd {

void IdentityChooserPresenter::OnCreate() {
    _providers->Asking().Subscribe(*this, [this](const std::optional<SignInProvider>& provider) {
        // Keeps the last provider when the question ends, so the text does not change while the
        // chooser closes.
        if (provider) _provider = *provider;
        _active = provider.has_value();
    });
}

void IdentityChooserPresenter::choose(const QString& name) {
    Handle([&] {
        // A blank name leaves the question open. Otherwise "  Ann   Lee " becomes "Ann Lee", so
        // stray spaces do not make another identity.
        if (!name.trimmed().isEmpty()) _providers->Answer(name.simplified().toStdString());
    });
}

void IdentityChooserPresenter::cancel() {
    Handle([&] { _providers->Answer(std::nullopt); });
}

} // namespace qd
