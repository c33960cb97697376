/*
 * Drives the splash screen from the navigation, boot and language models, and passes the player's
 * presses on to the boot model or the application.
 */
#include "app/boot/boot_presenters.h"

namespace qd {

void SplashPresenter::OnCreate() {
    _shown = true;
    // Hides the splash at the first moment when the path has left Boot and no transition runs; a
    // new path still in transition is not enough. First ends the watch, so later navigation cannot
    // bring the splash back.
    CombineLatest(_navigation->CurrentPath, _navigation->TransitionInProgress)
        .Where([](CoreNavigationPath path, bool moving) { return path != CoreNavigationPath::Boot && !moving; })
        .First()
        .Subscribe(*this, [this] { _shown = false; });
    Bind(_unreachable, _boot->ServerUnreachable);
    Bind(_languageApplied,
         _languages->CurrentAppLanguage.Select([](const std::string& name) { return !name.empty(); }));
}

void SplashPresenter::retry() {
    Handle([&] { _boot->RetryNow.Execute(); });
}

void RequiredUpdatePresenter::openStorePage() {
    Handle([&] { _application->OpenUrl(_environment->StorePageUrl); });
}

} // namespace qd
