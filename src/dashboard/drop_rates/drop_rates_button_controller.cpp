/*
 * Answers a request for the drop rates with a dialog whose confirm button opens the web page and
 * whose other button closes the dialog.
 */
#include "dashboard/drop_rates/drop_rates_button_controller.h"

#include "app/environment/environment_setup_data.h"
#include "foundation/text/localization.h"
#include "platform/engine/application.h"

namespace qd {

void DropRatesButtonController::Initialize() {
    _model.RequestDropRates.Subscribe(*this, &DropRatesButtonController::ShowDialog);
    // Its buttons would call into this controller.
    OnRelease([this] {
        if (_dialogWindow) _dialogWindow->Close();
    });
}

void DropRatesButtonController::ShowDialog() {
    using Localization::GetTranslation;
    // The cancel handler reads _dialogWindow when it is clicked, not when it is created, so the
    // assignment has been made by then.
    _dialogWindow = _dialogs.ShowNew(
        GetTranslation("WindowDropRatesTitle"), GetTranslation("WindowDropRatesSubtitle"),
        GetTranslation("Proceed to website"), [this] { _application.OpenUrl(_environment.WebsiteUrl + "/drop-rates"); },
        GetTranslation("CANCEL"), [this] { _dialogWindow->Close(); });
}

} // namespace qd
