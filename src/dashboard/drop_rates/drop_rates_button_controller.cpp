#include "dashboard/drop_rates/drop_rates_button_controller.h"

#include "app/environment/environment_setup_data.h"
#include "foundation/text/localization.h"
#include "platform/engine/application.h"

namespace qd {

void DropRatesButtonController::Initialize() {
    _model.RequestDropRates.Subscribe(*this, &DropRatesButtonController::ShowDialog);
}

void DropRatesButtonController::ShowDialog() {
    using Localization::GetTranslation;
    // The dialog may outlive this controller.
    const auto openPage = [&application = _application, url = _environment.WebsiteUrl + "/drop-rates"] {
        application.OpenUrl(url);
    };
    _dialogs.ShowNew(GetTranslation("WindowDropRatesTitle"), GetTranslation("WindowDropRatesSubtitle"),
                     GetTranslation("Proceed to website"), openPage, GetTranslation("CANCEL"), [] {});
}

} // namespace qd
